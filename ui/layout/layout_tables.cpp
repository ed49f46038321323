// The window's layout, element by element, in twips: the positions, sizes and captions that the
// conversion table's rows stand at. Captions are exact, runs of blanks included: they line the "="
// signs up in the window's own font.
#include "ui/layout/layout_tables.h"

#include <algorithm>

#include "core/conversion_table.h"

#include "ui/identity/link_addresses.h"
#include "ui/identity/release_text.h"
#include "ui/identity/title_text.h"

namespace quillomat::layout {

namespace {

using enum ElementKind;

// The width falls back to kFieldWidth; among the rows below only the sq.cm row passes its own,
// 1815 twips or 121 pixels, for its output. The text stays empty and the background White, neither
// of which the builder reads for a field.
constexpr RowElement field(int left, int width = kFieldWidth)
{
    return {Field, left, width};
}

// The blanks in the caption are drawn as given, so they set where the "=" lands. The checks below
// compare through captionUnit, which turns "km2   =" into "km2", so changing only the padding does
// not upset them.
constexpr RowElement op(std::string_view caption, int left, int width)
{
    return {OperatorLabel, left, width, caption};
}

// A caption with another output after it ends in "=", such as "hectare=", and the last one of a
// row does not, such as "sq.mile". captionUnit reads both forms alike.
constexpr RowElement unit(std::string_view caption, int left, int width)
{
    return {UnitLabel, left, width, caption};
}

// Still a UnitLabel, so placesItsRow checks it like other unit captions; only the background
// differs, which the builder's addCaption turns into the palette's Button colour.
constexpr RowElement unitOnButtonFace(std::string_view caption, int left, int width)
{
    return {UnitLabel, left, width, caption, LabelBackground::ButtonFace};
}

// The builder takes the button's size from kConvertWidth and kConvertHeight, not from this
// element. The width is stored here so that wholePixelRows covers it too, as kConvertWidth has no
// check of its own.
constexpr RowElement convert(int left)
{
    return {Convert, left, kConvertWidth};
}

// Packs a list of varying length into the fixed array of Row, so that rows of different lengths
// fit one constexpr table.
constexpr Row row(int top, std::initializer_list<RowElement> elements)
{
    // Slots past the list are zeroed, and a zero kind is Field, so they look like fields of no
    // width at the left edge. Read a row through elements(), which stops at count, and not through
    // elementSlots.
    Row result{top, {}, elements.size()};
    std::size_t slot = 0;
    for (const RowElement& element : elements) {
        // The bounds check of at() matters at compile time: a tenth element would throw, which a
        // constant expression cannot do, so the build stops. The nine slots suit a row with three
        // outputs: input and operator, three pairs of field and caption, and Convert.
        result.elementSlots.at(slot++) = element;
    }
    return result;
}

// clang-format off
// Each group of the conversion table, by the caption its rows name it with.
constexpr std::array kGroups = {
    Group{"Area",   conversion_groups::kArea,            {120,   480,  7335, 1335}},
    Group{"Frame1", conversion_groups::kMass,            {120,   1920, 7335, 975}},
    Group{"Frame2", conversion_groups::kTemperature,     {120,   3000, 7335, 975}},
    Group{"Frame3", conversion_groups::kPressure,        {120,   4080, 7335, 975}},
    Group{"Frame4", conversion_groups::kPermeability,    {120,   5160, 7335, 975}},
    Group{"Frame5", conversion_groups::kDensity,         {120,   6240, 7335, 975}},
    Group{"Frame6", conversion_groups::kLength,          {10800, 480,  6855, 1335}},
    Group{"Frame7", conversion_groups::kVolume,          {10800, 1920, 6855, 4215}},
    Group{"Frame8", conversion_groups::kOilAndGasOutput, {10800, 6240, 6855, 2175}},
};

// The tops restart at 240 with each group because they are relative to its frame; the group itself
// comes from the conversion table's row at the same index, not from this array. Neighbouring
// elements may overlap by design: an input at 120 with width 975 ends at 1095, one pixel past the
// start of its operator caption at 1080. That is why the builder creates captions before fields.
constexpr std::array kRows = {
    row(240,  {field(120), op("km2   =", 1080, 615),     field(1680), unit("hectare=", 2640, 735), field(3360), unit("acre=", 4320, 495), field(4800), unit("sq.mile", 5760, 615), convert(6480)}),
    row(600,  {field(120), op("m2      =", 1080, 615),   field(1680), unit("ft2", 2640, 495), convert(6480)}),
    row(960,  {field(120), op("ft2      =", 1080, 615),  field(1680), unit("m2", 2640, 495), convert(6480)}),
    row(240,  {field(120), op("lb        =", 1080, 615), field(1680), unit("kg", 2640, 495), convert(6480)}),
    row(600,  {field(120), op("kg       =", 1080, 615),  field(1680), unit("lb (pound)", 2640, 1095), convert(6480)}),
    row(240,  {field(120), op("F         =", 1080, 615), field(1680), unit("C", 2640, 495), convert(6480)}),
    row(600,  {field(120), op("C         =", 1080, 615), field(1680), unit("F", 2640, 1095), convert(6480)}),
    row(240,  {field(120), op("kPa     =", 1080, 615),   field(1680), unit("psi=", 2640, 495), field(3000), unit("kgf/cm2   =", 3960, 975), field(4800), unit("atm", 5760, 495), convert(6480)}),
    row(600,  {field(120), op("psi       =", 1080, 615), field(1680), unitOnButtonFace("kPa=", 2640, 495), field(3000), unit("kgf/cm2   =", 3960, 975), field(4800), unit("bar", 5760, 495), convert(6480)}),
    row(240,  {field(120), op("darcy  =", 1080, 615),    field(1680), unit("mD", 2640, 495), convert(6480)}),
    row(600,  {field(120), op("sq.cm  =", 1080, 615),    field(1680, 1815), unit("darcy", 3600, 1095), convert(6480)}),
    row(240,  {field(120), op("ppg     =", 1080, 615),   field(1680), unit("g/cm3 (S.G.)", 2640, 1695), convert(6480)}),
    row(600,  {field(120), op("S.G     =", 1080, 615),   field(1680), unit("ppg", 2640, 1095), convert(6480)}),
    row(240,  {field(120), op("m   =", 1080, 495),       field(1440), unit("in  =", 2400, 375), field(2760), unit("ft  =", 3720, 375), field(4080), unit("yd", 5040, 375), convert(6000)}),
    row(600,  {field(120), op("in   =", 1080, 495),      field(1440), unit("mm", 2400, 375), convert(6000)}),
    row(960,  {field(120), op("ft   =", 1080, 495),      field(1440), unit("mm", 2400, 375), convert(6000)}),
    row(240,  {field(120), op("bbl    =", 1080, 495),    field(1560), unit("cu.m=", 2520, 495), field(3000), unit("gal", 3960, 375), convert(6000)}),
    row(600,  {field(120), op("gal    =", 1080, 495),    field(1560), unit("L", 2520, 375), convert(6000)}),
    row(960,  {field(120), op("cu.in =", 1080, 495),     field(1560), unit("cm3", 2520, 495), convert(6000)}),
    row(1320, {field(120), op("cu.ft =", 1080, 495),     field(1560), unit("m3", 2520, 495), convert(6000)}),
    row(1680, {field(120), op("cu.m =", 1080, 495),      field(1560), unit("L =", 2520, 255), field(2760), unit("cu.ft =", 3720, 495), field(4200), unit("bbl", 5160, 495), convert(6000)}),
    row(2040, {field(120), op("mcf  =", 1080, 495),      field(1560), unit("m3", 2520, 495), convert(6000)}),
    row(2400, {field(120), op("mmcf=", 1080, 495),       field(1560), unit("m3", 2520, 495), convert(6000)}),
    row(2760, {field(120), op("bcf    =", 1080, 495),    field(1560), unit("million m3", 2520, 1095), convert(6000)}),
    row(3120, {field(120), op("tcf    =", 1080, 495),    field(1560), unit("billion m3", 2520, 975), convert(6000)}),
    row(240,  {field(120), op("bbl    =", 1080, 495),    field(1560), unit("ton (crude oil)", 2520, 1335), convert(6000)}),
    row(600,  {field(120), op("mcfd=", 1080, 495),       field(1560), unit("m3/d", 2520, 1215), convert(6000)}),
    row(960,  {field(120), op("mmcfd=", 1080, 735),      field(1680), unit("million m3/d", 2640, 1215), convert(6000)}),
    row(1320, {field(120), op("bcfd  =", 1080, 495),     field(1560), unit("billion m3/d", 2520, 1215), convert(6000)}),
    row(1680, {field(120), op("tcfd  =", 1080, 495),     field(1560), unit("billion m3/d", 2520, 1215), convert(6000)}),
};

// The order counts: the builder creates the buttons in this order, and Qt's default tab order
// follows creation. The rects are relative to the central area, not to a group.
constexpr std::array kSideButtons = {
    SideButton{"CmdRESET", "Reset",       {8280, 2520, 1335, 495}, ClickCommand::Reset},
    SideButton{"Command1", "Report Bugs", {8280, 3240, 1335, 495}, ClickCommand::ReportBug},
    SideButton{"CmdExit",  "Exit",        {8280, 3960, 1335, 495}, ClickCommand::Exit},
};

// The macros are joined to their neighbours as adjacent string literals, so each must expand to a
// literal and not to a variable. The builder centres the text in its rect; Label77, from 240 to
// 4815, reaches 8 pixels past the credits outline on both sides.
constexpr std::array kTextLabels = {
    TextLabel{"Label2",  kTitleText,                                                           {3405, 120,  8085, 390}, TextStyle::Title},
    TextLabel{"Label9",  "Version: " QUILLOMAT_RELEASE_TEXT ". ",                              {600,  7920, 3855, 255}, TextStyle::Credit},
    TextLabel{"Label8",  "E-mail: " QUILLOMAT_CONTACT_EMAIL,                                   {600,  8160, 3975, 255}, TextStyle::Credit},
    TextLabel{"Label7",  "Copyright © 2012 " QUILLOMAT_MAKER_NAME ". All rights reserved.",    {360,  8400, 4335, 255}, TextStyle::Credit},
    TextLabel{"Label77", "A " QUILLOMAT_MAKER_NAME " gadget built for quick unit conversion.", {240,  8640, 4575, 255}, TextStyle::Slogan},
};

// The share picture is a button; the logo and the banner only decorate.
constexpr std::array kPictures = {
    Picture{"Image3", ":/assets/share.png",  "Share on Weibo",                 {7920, 4560, 2160,  480}, ClickCommand::Share},
    Picture{"Image2", ":/assets/logo.png",   QUILLOMAT_MAKER_NAME " logo",     {1080, 8880, 3000,  750}, std::nullopt},
    Picture{"Image1", ":/assets/banner.png", QUILLOMAT_PRODUCT_NAME " banner", {4800, 8760, 14025, 975}, std::nullopt},
};

// Exit carries the same ClickCommand as the CmdExit side button, so both go to one command under
// different object names.
constexpr std::array kMenuItems = {
    MenuItem{"About",             "About",              ClickCommand::OpenAbout},
    MenuItem{"Contact",           "Contact",            ClickCommand::OpenContact},
    MenuItem{"RigzoneConversion", "Rigzone Conversion", ClickCommand::OpenRigzoneConversion},
    MenuItem{"Check4updates",     "Updates",            ClickCommand::OpenUpdates},
    MenuItem{"Exit",              "Exit",               ClickCommand::Exit},
};
// clang-format on

// Every length must be a whole number of pixels, or the window would sit a fraction off its grid.
constexpr bool wholePixels(int twips)
{
    // The builder's pixels() divides integers and drops the remainder: 250 twips would silently
    // become 16 pixels instead of 16.67.
    return twips % kTwipsPerPixel == 0;
}

constexpr bool wholePixels(const TwipRect& rect)
{
    // The four lengths are tested apart because toPixels divides each on its own; an error in left
    // would not cancel one in width.
    return wholePixels(rect.left) && wholePixels(rect.top) && wholePixels(rect.width)
        && wholePixels(rect.height);
}

// Takes a table whose items have a rect member. Rows have none, so they go through wholePixelRows
// instead.
template <typename Table> constexpr bool wholePixelRects(const Table& table)
{
    return std::ranges::all_of(table, [](const auto& item) { return wholePixels(item.rect); });
}

constexpr bool wholePixelRows()
{
    for (const Row& row : kRows) {
        if (!wholePixels(row.top)) {
            return false;
        }
        for (const RowElement& element : row.elements()) {
            if (!wholePixels(element.left) || !wholePixels(element.width)) {
                return false;
            }
        }
    }
    return true;
}

// Each placed row has the elements of its row of the conversion table, and its captions name that
// row's units: a caption can never say one unit while its field converts another.
constexpr bool placesItsRow(const Row& placed, const ConversionRow& row)
{
    const auto elements = placed.elements();
    // One output gives 2 * (1 + 1) + 1 = 5 elements, three give 9. This test must come first: it
    // guarantees at least three elements, which makes the fixed and computed indexes below valid.
    if (elements.size() != 2 * (row.outputs().size() + 1) + 1 || elements.back().kind != Convert) {
        return false;
    }
    if (elements[0].kind != Field || elements[1].kind != OperatorLabel
        || captionUnit(elements[1].text) != row.inputUnit) {
        return false;
    }
    // Output k has its field at 2 + 2k and its caption at 3 + 2k. In the km2 row, k = 1 reads
    // elements 4 and 5, the field at 3360 and "acre=", so the table's second output must have the
    // unit "acre".
    for (std::size_t index = 0; index < row.outputs().size(); ++index) {
        const RowElement& field = elements[2 + 2 * index];
        const RowElement& caption = elements[3 + 2 * index];
        if (field.kind != Field || caption.kind != UnitLabel
            || captionUnit(caption.text) != row.outputs()[index].unit) {
            return false;
        }
    }
    return true;
}

// The first row of the conversion table that the layout does not place, or places with other
// fields or captions; kConversionTable.size() where it places every row.
constexpr std::size_t firstMisplacedRow()
{
    for (std::size_t index = 0; index < kConversionTable.size(); ++index) {
        // The index test comes first, so a layout with too few rows reports the first unplaced one
        // instead of failing in at(). Surplus placed rows go unnoticed here; the size assertion
        // further down catches them.
        if (index >= kRows.size() || !placesItsRow(kRows.at(index), kConversionTable.at(index))) {
            return index;
        }
    }
    return kConversionTable.size();
}

// A row's Convert command as a template argument, so that a failed check names the row: the
// compiler writes "PlacesItsRow<RowName<7>{"CmdBBL"}, false>".
template <std::size_t Size> struct RowName {
    // A public char array lets the type serve as a template argument, which a string_view cannot
    // do.
    char text[Size]{};
};

template <std::size_t Index> constexpr auto rowName()
{
    constexpr std::string_view command = kConversionTable.at(Index).command;
    // The extra char keeps a terminating zero after the copy: "CmdBBL" has six characters and
    // gives RowName<7>.
    RowName<command.size() + 1> name{};
    std::ranges::copy(command, name.text);
    return name;
}

// Row is not used inside; it is a parameter only so that its text appears in the compiler's
// message.
template <auto Row, bool Placed> struct PlacesItsRow {
    static constexpr bool placed = Placed;
    static_assert(Placed,
        "the layout places this row of the conversion table, with its fields and the "
        "captions of its units in the row's order: input, outputs, Convert");
};

constexpr std::size_t kMisplacedRow = firstMisplacedRow();
// When all rows are placed, kMisplacedRow equals the table's size and would be out of range for
// rowName. The remainder wraps it to 0, and that name goes unused because the check passes; a real
// misplaced index, being smaller, is left unchanged. Reading ::placed forces the template to be
// instantiated, and with it the assertion inside.
static_assert(PlacesItsRow<rowName<kMisplacedRow % kConversionTable.size()>(),
    kMisplacedRow == kConversionTable.size()>::placed);

// For each row of the conversion table, the group of kGroups captioned as the row's group;
// kGroups.size() where none is.
constexpr auto kRowGroups = [] {
    std::array<std::size_t, kConversionTable.size()> result{};
    for (std::size_t row = 0; row < kConversionTable.size(); ++row) {
        // Compares caption text and takes the first match, so captions in kGroups need to be
        // distinct. A row of conversion_groups::kVolume gets 7; with no match, find returns the
        // end, which gives 9.
        result.at(row) = static_cast<std::size_t>(
            std::ranges::find(kGroups, kConversionTable.at(row).group, &Group::caption) - kGroups.begin());
    }
    return result;
}();

static_assert(kRows.size() == kConversionTable.size(), "one placed row for each row of the conversion table");
// Without this, an unmatched row would surface only at run time, when the builder looks up its
// frame with an index past the last group.
static_assert(std::ranges::all_of(kRowGroups, [](std::size_t group) { return group < kGroups.size(); }),
    "every row's group is a group of the layout, by its caption");

static_assert(wholePixelRects(kGroups) && wholePixelRects(kSideButtons) && wholePixelRects(kTextLabels)
    && wholePixelRects(kPictures) && wholePixelRows() && wholePixels(kCreditsOutline)
    && wholePixels(kFieldHeight) && wholePixels(kLabelHeight) && wholePixels(kConvertHeight));

} // namespace

// The order is part of the contract: groupOfRow returns positions in this span, and the builder
// keeps its frames in the same order. The span views a constant with static lifetime, so callers
// may keep it.
std::span<const Group> groups()
{
    return kGroups;
}

std::span<const Row> rows()
{
    return kRows;
}

// Needs rowIndex below the conversion table's size; at() throws std::out_of_range otherwise.
std::size_t groupOfRow(std::size_t rowIndex)
{
    return kRowGroups.at(rowIndex);
}

std::span<const SideButton> sideButtons()
{
    return kSideButtons;
}

std::span<const TextLabel> textLabels()
{
    return kTextLabels;
}

// An entry with a command becomes a PictureButton, one with nullopt a PictureLabel.
std::span<const Picture> pictures()
{
    return kPictures;
}

std::span<const MenuItem> menuItems()
{
    return kMenuItems;
}

} // namespace quillomat::layout
