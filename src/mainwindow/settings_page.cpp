// Page 5, the settings: eight option rows and the help button; its close
// button sits in the header.
#include "mainwindow/settings_page.h"

#include <string>
#include <string_view>

#include "core/gbk_text.h"
#include "core/settings.h"
#include "mainwindow/header_layout.h"
#include "mainwindow/page_look.h"
#include "mainwindow/pages.h"

namespace tockle {
namespace {

// One wheel step is one row height.
constexpr int kWheelStep = 25;
// Enough to bring the help button into view in the shortest window.
constexpr int kScrollBound = -150;

// Options below kOptionWakeToRing take codes counting up from 11. The close button's 10 sits just
// below them, and the help button has 18.
constexpr int kFirstSwitchCode = 11;
constexpr int kHelpButtonCode = 18;
// The eighth switch came after the help button had taken the code that would follow.
constexpr int kWakeSwitchCode = 19;

constexpr int kRowHeight = 25;
constexpr int kLabelWidth = 150;
constexpr int kTrackLeft = 155;
constexpr int kTrackTop = 4;
constexpr int kTrackWidth = 30;
constexpr int kTrackHeight = 18;
constexpr int kTrackRadius = 9;
constexpr int kKnobTop = 6;
constexpr int kKnobSize = 14;
constexpr int kKnobLeftOn = 169;
constexpr int kKnobLeftOff = 157;
constexpr int kHelpTop = 255;
constexpr int kHelpWidth = 180;
constexpr int kHelpHeight = 20;
constexpr int kHelpRadius = 10;
// The close button's hit zone, a little larger than its circle, within the clock row.
constexpr int kCloseHitLeft = 165;
constexpr int kCloseHitRight = 188;
constexpr int kCloseHitTop = 3;
constexpr int kCloseHitBottom = 23;

constexpr Argb kButtonOutline = 0x9CA0A0A0;
constexpr Argb kPressedFill = 0xFF006000;
constexpr Argb kHoveredFill = 0xFFA0FFA0;
constexpr Argb kKnobOn = 0xFF00BFFF;
constexpr Argb kKnobOff = 0x9CA0A0A0;
constexpr Color kRowLine = Rgb(192, 192, 192);

constexpr int kLabelPoints = 10;
// In place of the wake switch's label while the power plan forbids wake timers: short
// enough for the label's width.
constexpr std::u16string_view kWakeForbiddenLabel = u"唤醒响铃(电源计划不允许)";
constexpr std::u16string_view kHelpText = u"查看帮助与更新软件";

// SwitchCode and OptionOfCode undo each other: option 2 gives code 13, and 13 gives option 2 back.
int SwitchCode(int option) {
  return option == kOptionWakeToRing ? kWakeSwitchCode : kFirstSwitchCode + option;
}

// The option a code switches, or -1.
int OptionOfCode(int code) {
  if (code == kWakeSwitchCode) return kOptionWakeToRing;
  // Codes below 11, such as the close button's 10, give a negative option and so -1.
  const int option = code - kFirstSwitchCode;
  return option >= 0 && option < kOptionWakeToRing ? option : -1;
}

// The rows and the help button move with this page's scroll offset. A negative offset lifts them
// under the header.
int Offset(const MainViewState& view) { return view.scroll[kSettingsPage]; }
// For example, option 3 at offset -25 has its top 50 units below the header's bottom.
int RowTop(const MainViewState& view, int option) {
  return Offset(view) + kHeaderHeight + kRowHeight * option;
}
int HelpTop(const MainViewState& view) { return Offset(view) + kHelpTop; }

// All bounds are exclusive. The zone is measured from the clock row's top, not from the scroll
// offset, so it stays with the header.
bool OnCloseButton(LayoutPoint point, int clockTop) {
  return point.x > kCloseHitLeft && point.x < kCloseHitRight && point.y > clockTop + kCloseHitTop &&
         point.y < clockTop + kCloseHitBottom;
}

bool OnHelpButton(const MainViewState& view, LayoutPoint point) {
  const int top = HelpTop(view);
  return point.x > kPageLeft && point.x < kPageLeft + kHelpWidth && point.y > top &&
         point.y < top + kHelpHeight;
}

// The whole height of a row counts, so the switch is easy to hit.
int SwitchAt(const MainViewState& view, LayoutPoint point) {
  // A point on or above the header's bottom, or outside the track's columns, hits no switch. With
  // offset 0, a point 60 units below the header gives 60 / 25, cut down to option 2. Points below
  // the last row give -1.
  if (point.y <= kHeaderHeight || point.x <= kTrackLeft || point.x >= kTrackLeft + kTrackWidth) return -1;
  const int option = static_cast<int>((point.y - kHeaderHeight - Offset(view)) / kRowHeight);
  return option < kOptionCount ? option : -1;
}

// Only the control under the pointer is filled: light green on hover, dark green while pressed.
Argb ButtonFill(const MainViewState& view, int code) {
  if (view.hoverCode != code) return kNoFill;
  return Pressed(view) ? kPressedFill : kHoveredFill;
}

// A hand-edited text may lack the bar: then it has no label.
std::u16string Label(const std::string& optionText) {
  // The option text is stored as GBK. The label is everything after the first bar, so "a|b|c"
  // gives "b|c".
  const std::u16string text = GbkToUtf16(optionText);
  const std::size_t bar = text.find(u'|');
  return bar == std::u16string::npos ? std::u16string() : text.substr(bar + 1);
}

// What a row says: the option's own label, unless the power plan keeps the wake switch from working.
std::u16string ShownLabel(const PageContext& context, int option) {
  // The host is asked on every call, so the label follows a change of power plan at the next paint
  // or listing.
  const bool forbidden = option == kOptionWakeToRing && context.host.Settings().WakeTimersForbidden();
  return forbidden ? std::u16string(kWakeForbiddenLabel) : Label(context.data.settings.options[option]);
}

void DrawOption(const PageContext& context, int option, Canvas& canvas) {
  const int top = RowTop(context.view, option);
  canvas.SetTextColor(kBlack);
  // The ellipsis keeps a long label within its 150 units, clear of the track at 155.
  canvas.DrawTextIn(kPageLeft, top, kLabelWidth, kRowHeight, ShownLabel(context, option), kTextLeftEllipsis);

  canvas.SelectSmoothPen(1, kButtonOutline);
  canvas.SelectSmoothFill(ButtonFill(context.view, SwitchCode(option)));
  canvas.DrawSmoothRoundRect(kTrackLeft, top + kTrackTop, kTrackWidth, kTrackHeight, kTrackRadius);

  // The knob is 14 units in the 18-unit track, 2 units in from each side. On, it sits at 169, so
  // its right edge at 183 lies 2 short of the track's end at 185. Off, it sits at 157, 2 past 155.
  // Vertically it sits at 6 against the track's 4.
  const bool on = OptionOn(context.data.settings, option);
  canvas.SelectSmoothPen(0, kButtonOutline);
  canvas.SelectSmoothFill(on ? kKnobOn : kKnobOff);
  canvas.DrawSmoothEllipse(on ? kKnobLeftOn : kKnobLeftOff, top + kKnobTop, kKnobSize, kKnobSize);

  canvas.SelectPen(1, kRowLine);
  // The separator lies on the row's bottom edge, the same edge the next row's top starts from.
  canvas.DrawLine(kPageLeft, top + kRowHeight, kLineRight, top + kRowHeight);
}

void DrawHelpButton(const MainViewState& view, Canvas& canvas) {
  const int top = HelpTop(view);
  canvas.SelectSmoothPen(1, kButtonOutline);
  canvas.SelectSmoothFill(ButtonFill(view, kHelpButtonCode));
  canvas.DrawSmoothRoundRect(kPageLeft, top, kHelpWidth, kHelpHeight, kHelpRadius);
  canvas.SetTextColor(kBlack);
  canvas.DrawTextIn(kPageLeft, top, kHelpWidth, kHelpHeight, kHelpText, kTextCentre);
  // The drag hint sits below the help button, which is the page's last scrolled part.
  DrawDragHint(top + kHelpHeight, canvas);
}

// The switches, then the help button and the close button.
constexpr int kHelpLine = kOptionCount;
constexpr int kCloseLine = kOptionCount + 1;

PageItem SwitchItem(const PageContext& context, int option, ItemNames names) {
  PageItem item;
  item.code = SwitchCode(option);
  item.role = ItemRole::kCheckBox;
  item.checked = OptionOn(context.data.settings, option);
  item.rect = {kTrackLeft, RowTop(context.view, option) + kTrackTop, kTrackWidth, kTrackHeight};
  if (names == ItemNames::kWith) {
    item.name = ShownLabel(context, option);
    item.name += item.checked ? u" 开" : u" 关";
  }
  return item;
}

PageItem CloseButtonItem(const PageContext& context) {
  // StripButton makes the item fixed: the header does not scroll, so the mark is never clipped or
  // scrolled for it. Its drawn 16-unit square, x 168 to 184, lies inside the hit zone of 165 to
  // 188.
  PageItem item = StripButton(kCloseButtonCode, u"关闭", {});
  const int top = HeaderRowsFor(context.data.settings).clockTop + kCloseButtonTopInRow;
  item.rect = {kCloseButtonLeft, top, kCloseButtonSize, kCloseButtonSize};
  return item;
}

class SettingsPageImpl final : public Page {
 public:
  int HitTest(const PageContext& context, LayoutPoint point) const override {
    // The close button is tested first. SwitchAt already refuses points on or above the header's
    // bottom, so the two zones never compete.
    if (OnCloseButton(point, HeaderRowsFor(context.data.settings).clockTop)) return kCloseButtonCode;
    const int option = SwitchAt(context.view, point);
    if (option >= 0) return SwitchCode(option);
    if (OnHelpButton(context.view, point)) return kHelpButtonCode;
    return kHitNothing;
  }

  void Draw(PageContext& context, Canvas& canvas) const override {
    canvas.SelectFont(kYaHeiFace, kLabelPoints, false);
    for (int option = 0; option < kOptionCount; ++option) DrawOption(context, option, canvas);
    DrawHelpButton(context.view, canvas);
  }

  int Click(PageContext& context, int code) const override {
    SettingsHost& effects = context.host.Settings();
    if (code == kCloseButtonCode) {
      // Returning kHitNothing leaves no code under the pointer after the close.
      PressCloseButton(context.data.settings, effects);
      return kHitNothing;
    }
    if (code == kHelpButtonCode) {
      effects.OpenHelp();
      // The help button stays under the pointer after it opens help.
      return code;
    }
    const int option = OptionOfCode(code);
    // A code that is neither close, help nor a switch is handed back unchanged, with nothing done.
    if (option < 0) return code;
    // A refused autostart change has shown its message box; the pointer was over it.
    if (!ToggleOption(context.data.settings, option, context.file, effects)) return kHitNothing;
    return code;
  }

  // At -150 the help button, drawn from 255 to 275, can rise to between 105 and 125.
  int ScrollBound(const AppData&) const override { return kScrollBound; }
  // The page always has rows, so dragging always scrolls it.
  bool HasNoEntries(const AppData&) const override { return false; }
  int WheelStepUp() const override { return kWheelStep; }
  // The same 25-unit step is used both ways, whatever the offset.
  int WheelStepDown(int) const override { return kWheelStep; }

  int LineCount(const AppData&) const override { return kCloseLine + 1; }

  void ListLine(const PageContext& context, int line, ItemNames names, PageItems& items) const override {
    if (line < kOptionCount) {
      items.push_back(SwitchItem(context, line, names));
    } else if (line == kHelpLine) {
      PageItem& help = items.emplace_back();
      help.code = kHelpButtonCode;
      help.role = ItemRole::kPushButton;
      help.name = kHelpText;
      // The rect is the same one DrawHelpButton draws. It is not fixed, so it scrolls and gets
      // clipped like the rows.
      help.rect = {kPageLeft, HelpTop(context.view), kHelpWidth, kHelpHeight};
    } else {
      items.push_back(CloseButtonItem(context));
    }
  }

  // Switch codes map back through OptionOfCode, which gives -1 for a code that names no item.
  int LineOfCode(const AppData&, int code) const override {
    if (code == kCloseButtonCode) return kCloseLine;
    if (code == kHelpButtonCode) return kHelpLine;
    return OptionOfCode(code);
  }
};

}  // namespace

// A function-local static: one instance is built on the first call and shared afterwards.
const Page& SettingsPage() {
  static const SettingsPageImpl page;
  return page;
}

}  // namespace tockle
