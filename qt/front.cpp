#include "qt/front.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "qt/form_window.h"
#include "qt/widgets.h"
#include "script/runner.h"

// The pictures live in a static library; make sure the linker keeps them.
static void LoadPictures() { Q_INIT_RESOURCE(assets); }

namespace pomrin {
namespace {

using qt::FormWindow;

// Shows the game's screens as windows and its message boxes as modal
// dialogs. The screens' values are the truth; windows are brought in step
// with them after every event and before every message box.
class QtFront : public Host {
public:
    QtFront(App& app, bool autoAnswer) : app_(app), autoAnswer_(autoAnswer) { app_.SetHost(this); }
    ~QtFront() override { app_.SetHost(nullptr); }

    void SyncAll() {
        for (Form* form : app_.Screens()) {
            if (!form->IsLoaded()) {
                if (auto it = windows_.find(form); it != windows_.end()) it->second->SyncFromModel();
                continue;
            }
            WindowFor(*form).SyncFromModel();
        }
        if (app_.Ended() && !autoAnswer_) QApplication::exit(0);
    }

    FormWindow* Window(Form& form) {
        const auto it = windows_.find(&form);
        return it == windows_.end() ? nullptr : it->second.get();
    }

    void MessageBox(std::string_view text) override {
        SyncAll();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ポムリン学園"), qt::ToQString(std::string(text)),
                        QMessageBox::Ok, ActiveWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.setDefaultButton(QMessageBox::Ok);
        if (autoAnswer_) QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
        box.exec();
    }

private:
    FormWindow& WindowFor(Form& form) {
        auto& window = windows_[&form];
        if (!window) {
            window = std::make_unique<FormWindow>(
                form,
                [this](Form& f, std::size_t position) {
                    auto& controls = f.Controls();
                    if (position >= controls.size()) return;
                    app_.Click(f, controls[position]);
                    SyncAll();
                },
                [this](Form& f) {
                    app_.CloseBox(f);
                    SyncAll();
                });
        }
        return *window;
    }

    QWidget* ActiveWindow() {
        if (QWidget* active = QApplication::activeWindow()) return active;
        for (auto& [form, window] : windows_)
            if (window->isVisible()) return window.get();
        return nullptr;
    }

    App& app_;
    bool autoAnswer_;
    std::map<Form*, std::unique_ptr<FormWindow>> windows_;
};

// Replays through the real widgets: clicks press the buttons, typing goes
// into the text boxes, and printed values are read back from the widgets.
// Everything here is synchronous; windows paint whenever the event loop
// runs (in each message box) and snap renders on demand.
class QtDriver : public Driver {
public:
    QtDriver(App& app, QtFront& front) : Driver(app), front_(front) {}

    void Start() override {
        Driver::Start();
        front_.SyncAll();
    }

    void Click(Form& form, Control& control) override {
        if (auto* button = qobject_cast<QAbstractButton*>(Widget(form, control))) button->click();
    }

    void Type(Form& form, Control& control, const std::string& text) override {
        QWidget* widget = Widget(form, control);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(qt::ToQString(text));
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) box->setPlainText(qt::ToQString(text));
    }

    void Select(Form& form, Control& control, int index) override {
        if (auto* list = qobject_cast<QListWidget*>(Widget(form, control))) list->setCurrentRow(index);
    }

    void Close(Form& form) override {
        if (FormWindow* window = front_.Window(form)) window->close();
    }

    std::string Read(Form& form, Control& control, Prop prop) override {
        QWidget* w = Widget(form, control);
        if (!w) return Driver::Read(form, control, prop);
        switch (prop) {
            case Prop::Visible: return w->isHidden() ? "false" : "true";
            case Prop::Enabled: return w->testAttribute(Qt::WA_ForceDisabled) ? "false" : "true";
            case Prop::Caption:
                if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
                if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title().toStdString();
                if (auto* button = qobject_cast<QAbstractButton*>(w))
                    return button->text().replace("&&", "&").toStdString();
                break;
            case Prop::Text:
                if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
                if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->toPlainText().toStdString();
                break;
            case Prop::Value:
                if (auto* box = qobject_cast<QCheckBox*>(w)) return box->isChecked() ? "1" : "0";
                break;
            case Prop::ListIndex:
                if (auto* list = qobject_cast<QListWidget*>(w)) return std::to_string(list->currentRow());
                break;
            case Prop::ListCount:
                if (auto* list = qobject_cast<QListWidget*>(w)) return std::to_string(list->count());
                break;
            case Prop::Mark: break;
        }
        return Driver::Read(form, control, prop);
    }

    bool Snap(Form& form, const std::string& file, std::string& why) override {
        FormWindow* window = front_.Window(form);
        if (!window) {
            why = form.Name() + " has no window";
            return false;
        }
        if (!window->grab().save(qt::ToQString(file))) {
            why = "cannot write " + file;
            return false;
        }
        return true;
    }

private:
    QWidget* Widget(Form& form, const Control& control) {
        FormWindow* window = front_.Window(form);
        return window ? window->WidgetFor(control) : nullptr;
    }

    QtFront& front_;
};

void UseOffscreenWithoutDisplay() {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace

int PlayInWindows(int& argc, char** argv, App& app) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    LoadPictures();
    QtFront front(app, false);
    app.Start();
    front.SyncAll();
    if (app.Ended()) return 0;
    return QApplication::exec();
}

int RunScriptInWindows(int& argc, char** argv, App& app, std::istream& in, std::ostream& out) {
    UseOffscreenWithoutDisplay();
    // A caller may already run the application object (the window tests do).
    std::optional<QApplication> application;
    if (!QApplication::instance()) application.emplace(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    LoadPictures();
    int status = 0;
    {
        QtFront front(app, true);
        QtDriver driver(app, front);
        status = RunScript(in, out, driver);
    }
    // Replays run no event loop of their own, so what the closed windows
    // left for later deletion is deleted here, not kept until the program ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace pomrin
