/*
 * Qt tests of AboutScreen as an about box (second argument false) and as a start-up splash (true).
 * The distributor code in the shared state picks the company line, contact lines and logo when a
 * screen is built. The splash hides the logo under strips that shrink on a timer, refuses Escape
 * and close, and goes away only through CloseSplash. ShowSplash runs the splash modally and keeps
 * the main window disabled until the fade has ended.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "DialogTestSupport.h"
#include "shell/AboutScreen.h"

namespace zelj::testing {
namespace {

// If the label is missing, a placeholder naming it is returned, so the comparison fails with a
// readable value instead of a null dereference.
QString LineText(const QWidget& screen, const char* name) {
    const auto* line = screen.findChild<QLabel*>(name);
    return line != nullptr ? line->text() : QString("<no %1>").arg(name);
}

// No visible strip means the logo is fully uncovered.
bool AnyStripVisible(const AboutScreen& screen) {
    for (const QWidget* strip : screen.Strips()) {
        if (strip->isVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace

class AboutScreenTest : public QObject {
    Q_OBJECT

 private slots:
    void BrandingFollowsTheDistributorCode() {
        DialogFixture fixture;
        fixture.state.DistributorCode = "b";
        // Each screen reads the code when it is built, so changing the state afterwards does not
        // change screens already made.
        AboutScreen maker(fixture.state, false);
        fixture.state.DistributorCode = "";
        AboutScreen distributor(fixture.state, false);
        fixture.state.DistributorCode = "c";
        AboutScreen other(fixture.state, false);

        QCOMPARE(maker.CompanyLine()->text(), QString("Quillmark, Ltd."));
        QCOMPARE(distributor.CompanyLine()->text(), QString("Merrowind, Inc."));
        // Any code other than "b", the empty one included, gets the same branding as the empty
        // code.
        QCOMPARE(other.CompanyLine()->text(), QString("Merrowind, Inc."));
        QCOMPARE(LineText(maker, "SSPanel6"), QString("Corvelle - Juvenile v4.01"));
        QCOMPARE(LineText(distributor, "SSPanel6"), QString("Corvelle - Juvenile v4.01"));
        for (const char* contact : {"SSPanel4", "SSPanel5"}) {
            QVERIFY(LineText(maker, contact) != LineText(distributor, contact));
            QCOMPARE(LineText(other, contact), LineText(distributor, contact));
        }
        QVERIFY(maker.LogoImage()->pixmap().toImage() !=
                distributor.LogoImage()->pixmap().toImage());
    }

    void TheAboutBoxShowsTheLogoAtOnceAndClosesWithOK() {
        DialogFixture fixture;
        AboutScreen about(fixture.state, false);
        about.show();
        QApplication::setActiveWindow(&about);
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(about.windowTitle(), QString("About ZEL-Juvenile"));
        QVERIFY(!AnyStripVisible(about));
        QPushButton* ok = about.findChild<QPushButton*>("cmdOK");
        QVERIFY(ok != nullptr && ok->isVisible());
        // The first choice is highlighted as soon as the box opens.
        QVERIFY(about.IsHighlighted(0));
        // The animation runs on unseen; its end changes nothing on the screen.
        QTRY_VERIFY(about.FadeDone());
        QVERIFY(about.isVisible());
        QVERIFY(!AnyStripVisible(about));
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void TheSplashUncoversTheLogoAndOnlyStartUpClosesIt() {
        DialogFixture fixture;
        AboutScreen splash(fixture.state, true);
        // The splash starts its timer at construction, before it is shown.
        QVERIFY(!splash.FadeDone());
        QVERIFY(splash.TimerRunning());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.windowTitle(), QString("Initializing..."));
        QVERIFY(!splash.findChild<QPushButton*>("cmdOK")->isVisible());
        QVERIFY(AnyStripVisible(splash));
        // The first strip's height is recorded to show later that it shrinks.
        const int startHeight = splash.Strips()[0]->height();
        QVERIFY(startHeight > 0);

        QTest::keyClick(&splash, Qt::Key_Escape);
        // close() returns false while the splash is running, so the window stays up.
        QVERIFY(!splash.close());
        QVERIFY(splash.isVisible());

        QTRY_VERIFY(splash.Strips()[0]->height() < startHeight);
        QTRY_VERIFY(splash.FadeDone());
        QVERIFY(!splash.TimerRunning());
        QVERIFY(!AnyStripVisible(splash));
        QVERIFY(splash.isVisible());
        // Only CloseSplash hides the splash, even after the fade is done.
        splash.CloseSplash();
        QVERIFY(!splash.isVisible());
    }

    void StartUpWaitsForTheFadeWithTheMainWindowInactive() {
        DialogFixture fixture;
        QWidget mainWindow;
        mainWindow.show();
        bool disabledMeanwhile = false;
        bool splashUp = false;
        // ShowSplash blocks in its own event loop, so this 5 ms timer is what can observe the
        // splash and the main window during the call.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->windowTitle() == "Initializing..." && top->isVisible()) {
                    splashUp = true;
                    disabledMeanwhile = disabledMeanwhile || !mainWindow.isEnabled();
                }
            }
        });
        watch.start(5);
        ShowSplash(fixture.state, &mainWindow);
        QVERIFY(splashUp);
        QVERIFY(disabledMeanwhile);
        // Once ShowSplash returns, the main window is enabled again and no splash is left visible.
        QVERIFY(mainWindow.isEnabled());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY(!(top->windowTitle() == "Initializing..." && top->isVisible()));
        }
    }
};

}  // namespace zelj::testing

// Q_OBJECT in a .cpp file needs the moc output included below.
QTEST_MAIN(zelj::testing::AboutScreenTest)
#include "AboutScreenTest.moc"
