#pragma once
// What the main window asks of the application object that runs it. The application implements it and
// registers itself while it lives, so that the main window needs no include of the floor above it.

class MainWindowHost {
public:
    // Publishes the main window as the running instance's, and withdraws it.
    virtual void SaveRunningWindow() = 0;
    virtual void ClearRunningWindow() = 0;
    // Shows the start-up splash over the hidden main window while the learner's state loads.
    virtual void ShowSplashScreen() = 0;
    // The main window stands in its place with its first page drawn: what waited for it (the splash) goes.
    virtual void FirstPageShown() = 0;

protected:
    ~MainWindowHost() = default;
};

// The registered host, or nullptr (a main window run without an application, as in tests); registering
// nullptr withdraws it.
void SetMainWindowHost(MainWindowHost* host);
MainWindowHost* GetMainWindowHost();
