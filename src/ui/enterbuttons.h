#pragma once
// Enter on a focused control that takes no typing, in every window: a push
// button is clicked (whether or not the window made it its default), a check
// box or radio button passes the focus on to the next control. Enter in a
// field is left to the field and its window.
class QCoreApplication;

void InstallEnterOnFocusedButtons(QCoreApplication *app);
