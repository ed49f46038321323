// The window's layout, element by element, in twips. Captions are exact, runs of blanks included:
// they line the "=" signs up in the window's own font.
#include "ui/layout/layout_tables.h"

#include <algorithm>

#include "ui/commands/link_addresses.h"
#include "ui/layout/title_text.h"
#include "ui/release_text.h"

namespace quillomat::layout {

namespace {

using enum FieldId;
using enum ElementKind;

constexpr RowElement field(FieldId id, int left, int width = kFieldWidth)
{
    return {Field, left, width, id};
}

constexpr RowElement op(std::string_view caption, int left, int width)
{
    return {OperatorLabel, left, width, Text1, caption};
}

constexpr RowElement unit(std::string_view caption, int left, int width)
{
    return {UnitLabel, left, width, Text1, caption};
}

constexpr RowElement unitOnButtonFace(std::string_view caption, int left, int width)
{
    return {UnitLabel, left, width, Text1, caption, LabelBackground::ButtonFace};
}

constexpr RowElement convert(std::string_view command, int left)
{
    return {Convert, left, kConvertWidth, Text1, command};
}

constexpr Row row(std::string_view group, int top, std::initializer_list<RowElement> elements)
{
    Row result{group, top, {}, elements.size()};
    std::size_t slot = 0;
    for (const RowElement& element : elements) {
        result.elementSlots.at(slot++) = element;
    }
    return result;
}

// clang-format off
constexpr std::array kGroups = {
    Group{"Area",   "Area",               {120,   480,  7335, 1335}},
    Group{"Frame1", "Mass",               {120,   1920, 7335, 975}},
    Group{"Frame2", "Temperature",        {120,   3000, 7335, 975}},
    Group{"Frame3", "Pressure",           {120,   4080, 7335, 975}},
    Group{"Frame4", "Permeability",       {120,   5160, 7335, 975}},
    Group{"Frame5", "Density",            {120,   6240, 7335, 975}},
    Group{"Frame6", "Length",             {10800, 480,  6855, 1335}},
    Group{"Frame7", "Volume",             {10800, 1920, 6855, 4215}},
    Group{"Frame8", "Oil and Gas Output", {10800, 6240, 6855, 2175}},
};

constexpr std::array kRows = {
    row("Area",   240,  {field(Text1, 120),  op("km2   =", 1080, 615),     field(Text2, 1680),  unit("hectare=", 2640, 735), field(Text3, 3360), unit("acre=", 4320, 495), field(Text4, 4800), unit("sq.mile", 5760, 615), convert("CmdSQKM", 6480)}),
    row("Area",   600,  {field(Text5, 120),  op("m2      =", 1080, 615),   field(Text6, 1680),  unit("ft2", 2640, 495), convert("CmdSQM", 6480)}),
    row("Area",   960,  {field(Text7, 120),  op("ft2      =", 1080, 615),  field(Text8, 1680),  unit("m2", 2640, 495), convert("CmdSQFT", 6480)}),
    row("Frame1", 240,  {field(Text9, 120),  op("lb        =", 1080, 615), field(Text10, 1680), unit("kg", 2640, 495), convert("CmdLB", 6480)}),
    row("Frame1", 600,  {field(Text11, 120), op("kg       =", 1080, 615),  field(Text12, 1680), unit("lb (pound)", 2640, 1095), convert("CmdKG", 6480)}),
    row("Frame2", 240,  {field(Text16, 120), op("F         =", 1080, 615), field(Text15, 1680), unit("C", 2640, 495), convert("CmdF", 6480)}),
    row("Frame2", 600,  {field(Text14, 120), op("C         =", 1080, 615), field(Text13, 1680), unit("F", 2640, 1095), convert("CmdC", 6480)}),
    row("Frame3", 240,  {field(Text17, 120), op("kPa     =", 1080, 615),   field(Text18, 1680), unit("psi=", 2640, 495), field(Text21, 3000), unit("kgf/cm2   =", 3960, 975), field(Text22, 4800), unit("atm", 5760, 495), convert("CmdKPA", 6480)}),
    row("Frame3", 600,  {field(Text19, 120), op("psi       =", 1080, 615), field(Text20, 1680), unitOnButtonFace("kPa=", 2640, 495), field(Text23, 3000), unit("kgf/cm2   =", 3960, 975), field(Text24, 4800), unit("bar", 5760, 495), convert("CmdPSI", 6480)}),
    row("Frame4", 240,  {field(Text25, 120), op("darcy  =", 1080, 615),    field(Text26, 1680), unit("mD", 2640, 495), convert("CmdDARCY", 6480)}),
    row("Frame4", 600,  {field(Text27, 120), op("sq.cm  =", 1080, 615),    field(Text28, 1680, 1815), unit("darcy", 3600, 1095), convert("CmdSQCM", 6480)}),
    row("Frame5", 240,  {field(Text29, 120), op("ppg     =", 1080, 615),   field(Text30, 1680), unit("g/cm3 (S.G.)", 2640, 1695), convert("CmdPPG", 6480)}),
    row("Frame5", 600,  {field(Text31, 120), op("S.G     =", 1080, 615),   field(Text32, 1680), unit("ppg", 2640, 1095), convert("CmdSG", 6480)}),
    row("Frame6", 240,  {field(Text34, 120), op("m   =", 1080, 495),       field(Text35, 1440), unit("in  =", 2400, 375), field(Text33, 2760), unit("ft  =", 3720, 375), field(Text36, 4080), unit("yd", 5040, 375), convert("CmdM", 6000)}),
    row("Frame6", 600,  {field(Text37, 120), op("in   =", 1080, 495),      field(Text38, 1440), unit("mm", 2400, 375), convert("CmdIN", 6000)}),
    row("Frame6", 960,  {field(Text39, 120), op("ft   =", 1080, 495),      field(Text40, 1440), unit("mm", 2400, 375), convert("CmdFT", 6000)}),
    row("Frame7", 240,  {field(Text47, 120), op("bbl    =", 1080, 495),    field(Text46, 1560), unit("cu.m=", 2520, 495), field(Text48, 3000), unit("gal", 3960, 375), convert("CmdBBL", 6000)}),
    row("Frame7", 600,  {field(Text44, 120), op("gal    =", 1080, 495),    field(Text43, 1560), unit("L", 2520, 375), convert("CmdGAL", 6000)}),
    row("Frame7", 960,  {field(Text42, 120), op("cu.in =", 1080, 495),     field(Text41, 1560), unit("cm3", 2520, 495), convert("CmdCUIN", 6000)}),
    row("Frame7", 1320, {field(Text49, 120), op("cu.ft =", 1080, 495),     field(Text45, 1560), unit("m3", 2520, 495), convert("CmdCUFT", 6000)}),
    row("Frame7", 1680, {field(Text50, 120), op("cu.m =", 1080, 495),      field(Text51, 1560), unit("L =", 2520, 255), field(Text52, 2760), unit("cu.ft =", 3720, 495), field(Text53, 4200), unit("bbl", 5160, 495), convert("CmdCUM", 6000)}),
    row("Frame7", 2040, {field(Text55, 120), op("mcf  =", 1080, 495),      field(Text54, 1560), unit("m3", 2520, 495), convert("CmdMCF", 6000)}),
    row("Frame7", 2400, {field(Text57, 120), op("mmcf=", 1080, 495),       field(Text56, 1560), unit("m3", 2520, 495), convert("CmdMMCF", 6000)}),
    row("Frame7", 2760, {field(Text59, 120), op("bcf    =", 1080, 495),    field(Text58, 1560), unit("million m3", 2520, 1095), convert("CmdBCF", 6000)}),
    row("Frame7", 3120, {field(Text61, 120), op("tcf    =", 1080, 495),    field(Text60, 1560), unit("billion m3", 2520, 975), convert("CmdTCF", 6000)}),
    row("Frame8", 240,  {field(Text63, 120), op("bbl    =", 1080, 495),    field(Text62, 1560), unit("ton (crude oil)", 2520, 1335), convert("CmdBBLTON", 6000)}),
    row("Frame8", 600,  {field(Text64, 120), op("mcfd=", 1080, 495),       field(Text65, 1560), unit("m3/d", 2520, 1215), convert("CmdMCFD", 6000)}),
    row("Frame8", 960,  {field(Text66, 120), op("mmcfd=", 1080, 735),      field(Text67, 1680), unit("million m3/d", 2640, 1215), convert("CmdMMCFD", 6000)}),
    row("Frame8", 1320, {field(Text68, 120), op("bcfd  =", 1080, 495),     field(Text69, 1560), unit("billion m3/d", 2520, 1215), convert("CmdBCFD", 6000)}),
    row("Frame8", 1680, {field(Text70, 120), op("tcfd  =", 1080, 495),     field(Text71, 1560), unit("billion m3/d", 2520, 1215), convert("CmdTCFD", 6000)}),
};

constexpr std::array kSideButtons = {
    SideButton{"CmdRESET", "Reset",       {8280, 2520, 1335, 495}},
    SideButton{"Command1", "Report Bugs", {8280, 3240, 1335, 495}},
    SideButton{"CmdExit",  "Exit",        {8280, 3960, 1335, 495}},
};

constexpr std::array kTextLabels = {
    TextLabel{"Label2",  kTitleText,                                         {3405, 120,  8085, 390}, TextStyle::Title},
    TextLabel{"Label9",  "Version: " QUILLOMAT_RELEASE_TEXT ". ",            {600,  7920, 3855, 255}, TextStyle::Credit},
    TextLabel{"Label8",  "E-mail: " QUILLOMAT_CONTACT_EMAIL,                {600,  8160, 3975, 255}, TextStyle::Credit},
    TextLabel{"Label7",  "Copyright © 2012 Tavrin. All rights reserved.",   {360,  8400, 4335, 255}, TextStyle::Credit},
    TextLabel{"Label77", "A Tavrin gadget built for quick unit conversion.", {240, 8640, 4575, 255}, TextStyle::Slogan},
};

constexpr std::array kPictures = {
    Picture{"Image3", ":/assets/share.png",  "Share on Weibo",   {7920, 4560, 2160,  480}, PictureRole::Button},
    Picture{"Image2", ":/assets/logo.png",   "Tavrin logo",      {1080, 8880, 3000,  750}, PictureRole::Decoration},
    Picture{"Image1", ":/assets/banner.png", QUILLOMAT_PRODUCT_NAME " banner", {4800, 8760, 14025, 975}, PictureRole::Decoration},
};

constexpr std::array kMenuItems = {
    MenuItem{"About",             "About"},
    MenuItem{"Contact",           "Contact"},
    MenuItem{"RigzoneConversion", "Rigzone Conversion"},
    MenuItem{"Check4updates",     "Updates"},
    MenuItem{"Exit",              "Exit"},
};
// clang-format on

// Every length must be a whole number of pixels, or the window would sit a fraction off its grid.
constexpr bool wholePixels(int twips)
{
    return twips % kTwipsPerPixel == 0;
}

constexpr bool wholePixels(const TwipRect& rect)
{
    return wholePixels(rect.left) && wholePixels(rect.top) && wholePixels(rect.width)
        && wholePixels(rect.height);
}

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

static_assert(wholePixelRects(kGroups) && wholePixelRects(kSideButtons) && wholePixelRects(kTextLabels)
    && wholePixelRects(kPictures) && wholePixelRows() && wholePixels(kCreditsOutline)
    && wholePixels(kFieldHeight) && wholePixels(kLabelHeight) && wholePixels(kConvertHeight));

} // namespace

std::span<const Group> groups()
{
    return kGroups;
}

std::span<const Row> rows()
{
    return kRows;
}

std::span<const SideButton> sideButtons()
{
    return kSideButtons;
}

std::span<const TextLabel> textLabels()
{
    return kTextLabels;
}

std::span<const Picture> pictures()
{
    return kPictures;
}

std::span<const MenuItem> menuItems()
{
    return kMenuItems;
}

} // namespace quillomat::layout
