/*
 * Builds the about window and, with the same class, the start-up splash in which a row of strips
 * in the window colour shrinks upward to uncover the logo. A timer calls Tick every kTickMs, and
 * Tick lowers the strip height, kept in twips. PlaceStrips converts that height to pixels and lays
 * the strips across the logo. Once the count passes kLastTick the timer stops and the fade is
 * marked done. ShowSplash runs the event loop until then and closes the splash through
 * CloseSplash.
 */
#include "AboutScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/Branding.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

constexpr int kLogoHeight = 96;  // pixels

// The contact lines of each branding. The numbers are of the range kept for fiction and
// the addresses of the reserved .example domain: nothing here reaches a real office.
struct Contact {
    const char* phone;
    const char* mail;
};

Contact ContactOf(std::string_view distributorCode) {
    return IsMakerBranding(distributorCode)
               ? Contact{"Telephone (555) 010-0140", "support@quillmark.example"}
               : Contact{"Telephone (555) 010-0170", "support@merrowind.example"};
}

QLabel* Line(const QString& text, const char* name, int pointDelta = 0, bool bold = false) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // Plain text, so label text is never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + pointDelta);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

AboutScreen::AboutScreen(AppState& state, bool splash, QWidget* parent)
    : MenuScreen(state, parent, StatusPanel::None),
      splash_(splash),
      imgQXBLogo_(new QLabel),
      sspPanel1_(Line(CompanyName(state.DistributorCode), "SSPanel1", 2, true)),
      timer1_(new QTimer(this)) {
    setObjectName("frmAbout");
    setWindowTitle(splash_ ? tr("Initializing...") : tr("About ZEL-Juvenile"));

    imgQXBLogo_->setObjectName("imgQXBLogo");
    imgQXBLogo_->setPixmap(Logo(state.DistributorCode, kLogoHeight));
    // Sized to the pixmap, so the strips, which are children of this label, span the logo's own
    // width.
    imgQXBLogo_->setFixedSize(imgQXBLogo_->pixmap().size());
    // The strips are plain boxes in the window's own colour standing side by side over
    // the whole logo; as they shrink towards their tops the logo shows from below.
    for (int i = 0; i < kStripCount; ++i) {
        auto* strip = new QWidget(imgQXBLogo_);
        strip->setObjectName(QString("Picture2_%1").arg(i));
        strip->setAutoFillBackground(true);
        picture2_[static_cast<std::size_t>(i)] = strip;
    }
    // The logo's height in twips: at 96 dots per inch, 96 pixels give 1440 twips. std::max keeps a
    // zero DPI from dividing by zero.
    const int logoTwips = kLogoHeight * 1440 / std::max(1, logicalDpiY());
    stripTwips_ = logoTwips;

    const Contact contact = ContactOf(state.DistributorCode);
    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(30, 24, 30, 20);
    layout->setSpacing(6);
    layout->addWidget(imgQXBLogo_, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addWidget(Line(tr("Corvelle - Juvenile v4.01"), "SSPanel6", 4, true));
    layout->addWidget(sspPanel1_);
    layout->addSpacing(8);
    layout->addWidget(
        Line(tr("This program is licensed for use by the purchasing agency."), "SSPanel2"));
    layout->addWidget(Line(tr("Copying it for any other use is not permitted."), "SSPanel3"));
    layout->addSpacing(8);
    layout->addWidget(Line(tr(contact.phone), "SSPanel4"));
    layout->addWidget(Line(tr(contact.mail), "SSPanel5"));
    layout->addSpacing(12);
    QFrame* okPanel = AddChoice(tr("OK"), std::nullopt);
    Choice(0)->setObjectName("cmdOK");
    okPanel->setFixedWidth(140);
    layout->addWidget(okPanel, 0, Qt::AlignHCenter);

    // A splash hides both its OK button and its close button. The about box hides the strips at
    // once, so its logo shows whole while the timer still runs.
    if (splash_) {
        okPanel->hide();
        setWindowFlag(Qt::WindowCloseButtonHint, false);
    } else {
        for (auto* strip : picture2_) {
            strip->hide();
        }
    }
    HighlightChoice(0);
    PlaceStrips();
    connect(timer1_, &QTimer::timeout, this, &AboutScreen::Tick);
    timer1_->start(kTickMs);
}

bool AboutScreen::TimerRunning() const {
    return timer1_->isActive();
}

void AboutScreen::PlaceStrips() {
    const int width = imgQXBLogo_->width();
    const int height = TwipsToPixels(*this, stripTwips_);
    for (int i = 0; i < kStripCount; ++i) {
        // Edges come from proportions, so the strips meet without gaps: a width of 100 with 3
        // strips gives 0-33, 33-66 and 66-100.
        const int left = width * i / kStripCount;
        const int right = width * (i + 1) / kStripCount;
        picture2_[static_cast<std::size_t>(i)]->setGeometry(left, 0, right - left, height);
    }
}

void AboutScreen::Tick() {
    tickCounter_ += kTickMs;
    // The height shrinks only while a whole step remains; after that the strips are hidden rather
    // than given a negative height.
    if (stripTwips_ - kShrinkTwips >= 0) {
        stripTwips_ -= kShrinkTwips;
        PlaceStrips();
    } else {
        for (auto* strip : picture2_) {
            strip->hide();
        }
    }
    if (tickCounter_ > kLastTick) {
        timer1_->stop();
        fadeDone_ = true;
    }
}

void AboutScreen::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    if (!splash_) {
        // Only the about box puts focus on OK, because the splash hides it.
        Choice(0)->setFocus(Qt::OtherFocusReason);
    }
}

void AboutScreen::CarryOut(int) {
    accept();
}

void AboutScreen::CloseSplash() {
    closing_ = true;
    close();
}

void AboutScreen::closeEvent(QCloseEvent* event) {
    // Ignores requests to close the splash, such as one from the window manager, until CloseSplash
    // has set closing_.
    if (splash_ && !closing_) {
        event->ignore();
        return;
    }
    MenuScreen::closeEvent(event);
}

void ShowAbout(AppState& state, QWidget* parent) {
    AboutScreen about(state, false, parent);
    about.exec();
}

void ShowSplash(AppState& state, QWidget* mainWindow) {
    AboutScreen splash(state, true, mainWindow);
    if (mainWindow != nullptr) {
        mainWindow->setEnabled(false);
    }
    splash.show();
    while (!splash.FadeDone()) {
        // Blocks until events arrive. The timer keeps sending them, so the loop sees FadeDone turn
        // true; the main window stays disabled meanwhile and takes no input.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    splash.CloseSplash();
    if (mainWindow != nullptr) {
        mainWindow->setEnabled(true);
    }
}

}  // namespace zelj
