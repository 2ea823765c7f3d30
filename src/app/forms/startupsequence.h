#pragma once
// The start-up steps after the splash: the database connection, every window
// once in start-up order (the login window first), the configured
// input-method name handed to the data-entry fields.
class TLoginForm;
class TsplashForm;

// The login window to show; nullptr when the database cannot be opened: its
// reason has been shown and no window has been created.
TLoginForm *RunStartUp(TsplashForm *splash);
