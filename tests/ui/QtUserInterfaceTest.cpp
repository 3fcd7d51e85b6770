#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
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

    // The folder chooser of "Other Folder...": Enter while the completion list is open
    // takes the folder typed (or the one chosen in the list), never the folder shown,
    // which is the parent of the one typed. The keys go where a person's would: to the
    // open list while it is open, else to the dialog's window.
    void TheFolderChooserTakesTheFolderTypedNotItsParent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keys");  // D: Down, R: Enter
        QTest::addColumn<QString>("chosen");
        QTest::newRow("whole path") << "%1/stick/clients"
                                    << "R"
                                    << "stick/clients";
        QTest::newRow("name in the folder shown") << "clients"
                                                  << "R"
                                                  << "stick/clients";
        QTest::newRow("completion chosen in the list") << "%1/stick/clients"
                                                       << "DR"
                                                       << "stick/clients";
        QTest::newRow("closing slash, its folders listed") << "%1/stick/clients/"
                                                           << "R"
                                                           << "stick/clients";
    }

    void TheFolderChooserTakesTheFolderTypedNotItsParent() {
        QFETCH(QString, typed);
        QFETCH(QString, keys);
        QFETCH(QString, chosen);
        const QTemporaryDir root;
        for (const char* folder : {"stick/clients/2024", "stick/clients-old", "other"}) {
            QVERIFY(QDir(root.path()).mkpath(folder));
        }
        typed = typed.contains("%1") ? typed.arg(root.path()) : typed;
        bool listWasOpen = false;
        QTimer::singleShot(0, [&] {
            QPointer<QFileDialog> dialog =
                qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            const auto closeOnFailure = qScopeGuard([&] {
                if (dialog && dialog->isVisible()) {
                    dialog->reject();
                }
            });
            QVERIFY(dialog);
            // Qt's own dialog even where the desktop offers one (this platform never does),
            // since the desktop's took the parent.
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QApplication::setActiveWindow(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            const auto keyTarget = [&dialog] {
                QWidget* list = QApplication::activePopupWidget();
                return (list != nullptr ? list : dialog.data())->windowHandle();
            };
            for (const QChar c : typed) {
                QTest::keyClick(keyTarget(), c.toLatin1());
            }
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name != nullptr && name->completer() != nullptr);
            QTRY_VERIFY(name->completer()->popup()->isVisible());
            listWasOpen = true;
            for (const QChar key : keys) {
                QTest::keyClick(keyTarget(), key == 'D' ? Qt::Key_Down : Qt::Key_Return);
            }
        });
        QtUserInterface ui("Program");
        const auto folder = ui.ChooseFolder(
            {"Choose the folder of the data disk", (root.path() + "/stick").toStdString(), ""});
        QVERIFY(listWasOpen);
        QCOMPARE(folder,
                 std::optional<std::filesystem::path>((root.path() + "/" + chosen).toStdString()));
    }
};

}  // namespace zelj

QTEST_MAIN(zelj::QtUserInterfaceTest)
#include "QtUserInterfaceTest.moc"
