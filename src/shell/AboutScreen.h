#pragma once

#include <array>

#include "ui/MenuScreen.h"

class QLabel;
class QTimer;

namespace zelj {

// frmAbout, "About ZEL-Juvenile": the product, the company of the branding and its
// contact lines under the logo. It serves as the splash screen at start-up, where six
// strips lying over the logo shrink away by 50 twips every 10 ms tick, and as the about
// box of the menu, closed with OK.
class AboutScreen : public MenuScreen {
    Q_OBJECT

 public:
    static constexpr int kTickMs = 10;
    static constexpr int kStripCount = 6;
    static constexpr int kShrinkTwips = 50;  // per tick
    static constexpr int kLastTick = 500;    // the counter passing it ends the animation

    // `splash`: the start-up use, without OK and with the title "Initializing...".
    AboutScreen(AppState& state, bool splash, QWidget* parent = nullptr);

    bool Splash() const { return splash_; }
    // The animation has run its course; start-up waits for this.
    bool FadeDone() const { return fadeDone_; }
    // Closes the splash screen, which the user cannot close.
    void CloseSplash();

    QLabel* CompanyLine() const { return sspPanel1_; }
    QLabel* LogoImage() const { return imgQXBLogo_; }
    const std::array<QWidget*, kStripCount>& Strips() const { return picture2_; }
    bool TimerRunning() const;

 protected:
    void CarryOut(int choice) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    void Tick();
    void PlaceStrips();

    bool splash_;
    bool fadeDone_ = false;
    bool closing_ = false;
    int tickCounter_ = 0;
    int stripTwips_ = 0;  // the strips' height now
    QLabel* imgQXBLogo_;
    QLabel* sspPanel1_;
    std::array<QWidget*, kStripCount> picture2_{};
    QTimer* timer1_;
};

// The "&About..." menu: the about box, modally, until OK.
void ShowAbout(AppState& state, QWidget* parent);

// Start-up's use: shows the splash screen over `mainWindow`, which takes no input
// meanwhile, lets the user interface run until the animation is done, and closes it.
void ShowSplash(AppState& state, QWidget* mainWindow);

}  // namespace zelj
