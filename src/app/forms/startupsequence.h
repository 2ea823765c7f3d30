#pragma once
// The start-up steps after the splash: the database connection, every window
// once in start-up order (the login window first), the configured
// input-method name handed to the data-entry fields.
class TLoginForm;
class TsplashForm;
class QWidget;

// Which windows RunStartUp creates itself: all of them, or only the login
// window, the main window and the others following one per idle turn once the
// login window is on screen (CreateRemainingWindowsWhenShown), the main
// window first.
enum class StartUpWindows {
    All,
    LoginFirst
};

// Starts opening the program's database on a thread of its own: deriving the
// key from the password is most of the start-up, and the splash and the font
// the windows draw with need nothing of the database. RunStartUp waits for it
// and shows its failure; without it, RunStartUp opens the database itself.
void StartOpeningDatabase();
// The login window to show; nullptr when the database cannot be opened: its
// reason has been shown and no window has been created.
TLoginForm *RunStartUp(TsplashForm *splash, StartUpWindows windows = StartUpWindows::All);
// Every window not created yet, in start-up order, then the configured
// input-method name handed to the data-entry fields.
void CreateRemainingWindows();
// CreateRemainingWindows once the login window has been painted.
void CreateRemainingWindowsWhenShown(QWidget *login);
