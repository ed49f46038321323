// Where every element of the window stands, as tables in twips (1/1440 inch): the groups, the
// conversion rows inside them, the side column, the credits block, the pictures and the menu bar.
// layout_builder.cpp turns them into widgets.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "ui/widgets/window_widgets.h"

namespace quillomat::layout {

// 15 twips make one logical pixel (96 per inch); Qt scales logical pixels on high-DPI screens.
constexpr int kTwipsPerPixel = 15;

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

// The central area at start, below the menu bar.
constexpr int kClientWidth = 14970;
constexpr int kClientHeight = 9855;

// Sizes shared by every row.
constexpr int kFieldWidth = 975;
constexpr int kFieldHeight = 270;
constexpr int kLabelHeight = 255;
constexpr int kConvertWidth = 735;
constexpr int kConvertHeight = 255;

struct Group {
    std::string_view name; // objectName: "Area", "Frame1"
    std::string_view caption; // the conversion table's name of the group: conversion_groups::kVolume
    TwipRect rect; // in the central area
};

enum class ElementKind {
    Field,
    OperatorLabel, // right after the input field: bold blue
    UnitLabel, // every other label of a row
    Convert,
};

enum class LabelBackground { White, ButtonFace };

// One element of a row; positions are relative to the group's top-left corner.
struct RowElement {
    ElementKind kind;
    int left;
    int width = 0; // labels and wide fields
    std::string_view text = {}; // label captions; NOLINT(readability-redundant-member-init)
    LabelBackground background = LabelBackground::White;
};

// Where a row of the conversion table stands, the k-th row here placing the table's k-th: which
// fields, group, units and Convert button it has is the table's. Its elements, left to right: the
// input field, its operator caption, each output field in the table's order with its caption after
// it, and the Convert button; a caption names the unit of the field before it ("km2   =", "acre=").
struct Row {
    static constexpr std::size_t kMaxElements = 9;

    int top; // relative to the group whose caption is the row's group
    std::array<RowElement, kMaxElements> elementSlots;
    std::size_t count;

    [[nodiscard]] constexpr std::span<const RowElement> elements() const
    {
        return {elementSlots.data(), count};
    }
};

struct SideButton {
    std::string_view name;
    std::string_view caption;
    TwipRect rect;
    ClickCommand command;
};

enum class TextStyle {
    Title, // the banner title: Microsoft YaHei 14.25 pt bold, black
    Credit, // green, the window's font
    Slogan, // Calibri bold in the highlight colour
};

struct TextLabel {
    std::string_view name;
    std::string_view text;
    TwipRect rect;
    TextStyle style;
};

struct Picture {
    std::string_view name;
    std::string_view resource; // the 1x PNG; an "@2x" twin beside it serves high-DPI screens
    std::string_view accessibleName;
    TwipRect rect;
    // A button's: a push button with the picture as its face, in the tab order after the side
    // buttons. None: a decoration, seen, never focused.
    std::optional<ClickCommand> command;
};

struct MenuItem {
    std::string_view name;
    std::string_view caption;
    ClickCommand command;
};

// The unit a row caption names: the caption without its "=" and the blanks around it ("km2   =" and
// "L =" name km2 and L).
constexpr std::string_view captionUnit(std::string_view caption)
{
    const std::size_t last = caption.find_last_not_of(" =");
    if (last == std::string_view::npos) {
        return {};
    }
    const std::size_t first = caption.find_first_not_of(' ');
    return caption.substr(first, last + 1 - first);
}

std::span<const Group> groups();
std::span<const Row> rows(); // in the order of the conversion table
// Where in groups() the group of the conversion table's row at rowIndex stands.
std::size_t groupOfRow(std::size_t rowIndex);
std::span<const SideButton> sideButtons();
std::span<const TextLabel> textLabels();
std::span<const Picture> pictures();
std::span<const MenuItem> menuItems();
// The red rounded outline around the credits block.
constexpr std::string_view kCreditsOutlineName = "Shape1";
constexpr TwipRect kCreditsOutline{360, 7800, 4335, 1935};

} // namespace quillomat::layout
