#pragma once
// CSplashWnd: the picture "img\prepare.bmp" of the learner folder, borderless in the middle of the screen,
// while the main window loads the learner's state behind its hidden window. It stands for three quarters of
// a second and until the main window shows its first page in its place, so that the screen is never empty
// between the two; a key or mouse-button press the program's message routing sees takes it down at once, and
// so does a message box, which it would cover. At most one exists; it owns itself and is deleted after its
// window is destroyed.

#include "platform/gfx/gdi_objects.h"
#include "platform/wnd/cwnd.h"

class CSplashWnd : public CWnd {
public:
    ~CSplashWnd() override;

    // Allows the splash; nothing is shown until it is enabled.
    static void EnableSplashScreen(BOOL enable = TRUE);
    // Shows the splash once: nothing while it is disabled or already shown, or when the picture cannot
    // be loaded.
    static void ShowSplashScreen(CWnd* parent = nullptr);
    // The application's first look at every message: TRUE (the message is eaten) when a key or mouse
    // button was pressed while the splash was up, which hides it.
    static BOOL PreTranslateAppMessage(MSG* msg);
    // The main window stands in its place with its first page: the splash goes once its time is up (at once
    // when it is).
    static void FirstPageShown();
    // Takes the splash down now, when one is up (a message box is about to show, which it would cover).
    static void HideNow();
    // The splash shown now, or nullptr.
    static CSplashWnd* Instance() { return s_instance; }

    static constexpr UINT_PTR kHideTimer = 1;
    static constexpr UINT kShowTime = 750; // ms

protected:
    CSplashWnd() = default;
    // Loads the picture and makes the window at its size; FALSE when either fails.
    BOOL Create(CWnd* parent = nullptr);
    // Destroys the window (and so the object) and repaints the main window where the splash was.
    void HideSplashScreen();

    int OnCreate(LPCREATESTRUCT create) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void PostNcDestroy() override;

    CBitmap m_picture;
    BOOL m_bTimeUp { FALSE };
    BOOL m_bPageShown { FALSE };

    static BOOL s_enabled;
    static CSplashWnd* s_instance;
};
