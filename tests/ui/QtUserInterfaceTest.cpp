#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/QtUserInterface.h"

namespace zelj {

class QtUserInterfaceTest : public QObject {
    Q_OBJECT

 private slots:
    // Without a window manager nothing gives the activation back to the window a box
    // stood over: its keys would still arrive, but its focus handling (the highlight,
    // the status text, the spoken prompt) would not run.
    void TheWindowUnderABoxIsActiveAgainWithItsFocusWhenTheBoxCloses() {
        QDialog window;
        auto* field = new QLineEdit;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit);
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::OtherFocusReason);
        QVERIFY(field->hasFocus());

        bool boxShown = false;
        QTimer::singleShot(0, [&boxShown] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            boxShown = box != nullptr && box->isVisible();
            if (auto* dialog = qobject_cast<QDialog*>(box)) {
                dialog->accept();
            }
        });
        QtUserInterface ui("Program");
        QCOMPARE(ui.Show({"Note", BoxIcon::None, BoxButtons::OK, "Press Enter to continue."}),
                 BoxAnswer::OK);

        QVERIFY(boxShown);
        QCOMPARE(QApplication::activeWindow(), &window);
        QVERIFY(field->hasFocus());
    }
};

}  // namespace zelj

QTEST_MAIN(zelj::QtUserInterfaceTest)
#include "QtUserInterfaceTest.moc"
