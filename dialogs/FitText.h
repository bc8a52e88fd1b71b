#pragma once

class QWidget;

namespace velmoran::look {

// The dialogs place their controls at fixed coordinates, sized for their
// texts in pixel fonts; but the style's parts (check boxes, button frames,
// scroll bars) grow with the desktop's font resolution, and another face
// may set the same text wider. Every label, button, check box, popup and
// list of the window that would cut its text grows until the text is
// whole, and the window grows with any that would reach past its edge.
void growToFitTexts(QWidget* window);

}  // namespace velmoran::look
