#ifndef DESKTOPCOMPOSITING_H
#define DESKTOPCOMPOSITING_H

// Whether the program's windows may have see-through parts. A frameless box
// draws its shadow in a transparent margin; without a compositing manager an
// X server fills that margin black, so the boxes then leave it out.
namespace DesktopCompositing {
// Asks the desktop: on X11 whether a compositing manager owns the
// "_NET_WM_CM_S<screen>" selection; other platforms (Wayland, the offscreen
// one) always blend see-through windows.
bool compositingManagerRunning();
// The answer the windows follow: the desktop's, asked once, unless set.
bool translucentWindows();
void setTranslucentWindows(bool translucent);
} // namespace DesktopCompositing

#endif // DESKTOPCOMPOSITING_H
