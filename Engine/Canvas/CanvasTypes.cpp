/*
 * Registers the canvas module with reflection in one pass behind a run-once flag. Enumerations go
 * first, each value paired with the text that names it, followed by one TypeOf call for each
 * listed type. The results of those calls are dropped, so they are made only for their effect. A
 * new component or enumeration needs its own line here for this pass to register it.
 */
#include "Engine/Canvas/CanvasTypes.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/LayoutGroupComponent.h"
#include "Engine/Canvas/MeshGraphic.h"
#include "Engine/Canvas/PointerTrigger.h"
#include "Engine/Canvas/RectMask.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Text.h"

namespace Engine {

void RegisterCanvasTypes()
{
    // The flag is set before any registration, so a nested call made during the work returns at
    // once.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Each value is tied to its text explicitly, so reordering the enumerators leaves the names
    // alone, while changing a text changes the name that content has to use.
    DescribeEnum<Alignment>("Alignment",
        {{Alignment::UpperLeft, "UpperLeft"}, {Alignment::UpperCenter, "UpperCenter"},
            {Alignment::UpperRight, "UpperRight"}, {Alignment::MiddleLeft, "MiddleLeft"},
            {Alignment::MiddleCenter, "MiddleCenter"}, {Alignment::MiddleRight, "MiddleRight"},
            {Alignment::LowerLeft, "LowerLeft"}, {Alignment::LowerCenter, "LowerCenter"},
            {Alignment::LowerRight, "LowerRight"}});
    // The registered names follow the component that carries the setting, not the C++ scope:
    // ImageFill::Type is known as Image.Type.
    DescribeEnum<ImageFill::Type>("Image.Type",
        {{ImageFill::Type::Simple, "Simple"}, {ImageFill::Type::Sliced, "Sliced"}, {ImageFill::Type::Tiled, "Tiled"},
            {ImageFill::Type::Filled, "Filled"}});
    DescribeEnum<ImageFill::Method>("Image.FillMethod",
        {{ImageFill::Method::Horizontal, "Horizontal"}, {ImageFill::Method::Vertical, "Vertical"},
            {ImageFill::Method::Radial90, "Radial90"}, {ImageFill::Method::Radial180, "Radial180"},
            {ImageFill::Method::Radial360, "Radial360"}});
    DescribeEnum<CanvasScaling::Mode>("CanvasScaler.Mode",
        {{CanvasScaling::Mode::ConstantPixelSize, "ConstantPixelSize"},
            {CanvasScaling::Mode::ScaleWithScreenSize, "ScaleWithScreenSize"}});
    DescribeEnum<SliderModel::Direction>("Slider.Direction",
        {{SliderModel::Direction::LeftToRight, "LeftToRight"}, {SliderModel::Direction::RightToLeft, "RightToLeft"},
            {SliderModel::Direction::BottomToTop, "BottomToTop"},
            {SliderModel::Direction::TopToBottom, "TopToBottom"}});
    DescribeEnum<GridLayout::Constraint>("GridLayoutGroup.Constraint",
        {{GridLayout::Constraint::Flexible, "Flexible"}, {GridLayout::Constraint::FixedColumns, "FixedColumns"},
            {GridLayout::Constraint::FixedRows, "FixedRows"}});
    DescribeEnum<TextEditBuffer::ContentType>("InputField.ContentType",
        {{TextEditBuffer::ContentType::Standard, "Standard"},
            {TextEditBuffer::ContentType::IntegerNumber, "IntegerNumber"},
            {TextEditBuffer::ContentType::DecimalNumber, "DecimalNumber"},
            {TextEditBuffer::ContentType::Alphanumeric, "Alphanumeric"}});
    TypeOf<CanvasAction>();
    TypeOf<RectTransform>();
    TypeOf<Canvas>();
    TypeOf<CanvasScaler>();
    TypeOf<CanvasGroup>();
    TypeOf<RectMask>();
    // Graphic is abstract, since its Draw is pure virtual, but it is registered as a type of its
    // own; Image::Describe names it as its base.
    TypeOf<Graphic>();
    TypeOf<Image>();
    TypeOf<Text>();
    TypeOf<MeshGraphic>();
    TypeOf<Selectable>();
    TypeOf<Button>();
    TypeOf<Slider>();
    TypeOf<InputField>();
    TypeOf<ScrollView>();
    TypeOf<PointerTrigger>();
    TypeOf<LayoutGroupComponent>();
    TypeOf<LinearLayoutGroup>();
    TypeOf<RowLayoutGroup>();
    TypeOf<ColumnLayoutGroup>();
    TypeOf<GridLayoutGroup>();
}

} // namespace Engine
