#include "dialogs/FitText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace velmoran::look {

namespace {

constexpr int windowMargin = 8;

// The size a control needs for its whole text; its own size when it has
// no text.
QSize neededSize(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return label->size();
    if (label->wordWrap()) return {label->width(), label->heightForWidth(label->width())};
    return label->sizeHint();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    // A push button's size hint has a minimum width of its own: what counts
    // is the room its frame leaves for the text.
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return button->size() + (text - room.size()).expandedTo({0, 0});
  }
  if (const auto* popup = qobject_cast<const QComboBox*>(control)) {
    // As wide as its longest row and its arrow; the height is its place's.
    return {std::max(popup->width(), popup->sizeHint().width()), popup->height()};
  }
  if (const auto* list = qobject_cast<const QListWidget*>(control)) {
    // Reckoned from the frame and the scroll bar, which are laid out only
    // when the list is first shown.
    const bool scrolls = list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int bar =
        scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
    const int room = list->width() - 2 * list->frameWidth() - bar;
    return list->size() + QSize(std::max(0, list->sizeHintForColumn(0) - room), 0);
  }
  const auto* button = qobject_cast<const QAbstractButton*>(control);
  return button && !button->text().isEmpty() ? button->sizeHint() : control->size();
}

// Grows a rectangle to a size along one axis: from its start, its end or
// its middle.
void growAxis(int& start, int& length, int needed, Qt::Alignment align, Qt::Alignment toEnd,
              Qt::Alignment centred) {
  if (needed <= length) return;
  if (align & toEnd) {
    start -= needed - length;
  } else if (align & centred) {
    start -= (needed - length) / 2;
  }
  length = needed;
}

QRect grown(const QWidget* control, QSize needed) {
  const auto* label = qobject_cast<const QLabel*>(control);
  Qt::Alignment align = label ? label->alignment() : Qt::AlignLeft | Qt::AlignVCenter;
  if (qobject_cast<const QPushButton*>(control)) align = Qt::AlignCenter;
  QRect rect = control->geometry();
  int left = rect.left(), width = rect.width(), top = rect.top(), height = rect.height();
  growAxis(left, width, needed.width(), align, Qt::AlignRight, Qt::AlignHCenter);
  growAxis(top, height, needed.height(), align | Qt::AlignVCenter, Qt::AlignBottom,
           Qt::AlignVCenter);
  return {left, top, width, height};
}

}  // namespace

void growToFitTexts(QWidget* window) {
  QSize windowSize = window->size();
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const QRect fitted = grown(control, neededSize(control));
    if (fitted == control->geometry()) continue;
    control->setGeometry(fitted);
    const QRect inWindow(control->mapTo(window, QPoint()), fitted.size());
    windowSize = windowSize.expandedTo(
        QSize(inWindow.right() + 1 + windowMargin, inWindow.bottom() + 1 + windowMargin));
  }
  if (windowSize != window->size()) window->setFixedSize(windowSize);
}

}  // namespace velmoran::look
