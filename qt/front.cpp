#include "qt/front.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <iostream>
#include <map>
#include <functional>
#include <utility>
#include <memory>

#include "qt/desktop.h"
#include "qt/edit_box.h"
#include "qt/form_window.h"
#include "qt/look.h"
#include "qt/message_box.h"
#include "qt/pictures.h"
#include "qt/placement.h"
#include "qt/text_box.h"
#include "qt/widgets.h"
#include "script/recorder.h"
#include "script/runner.h"

// The pictures live in a static library; make sure the linker keeps them.
static void LoadPictures() { Q_INIT_RESOURCE(assets); }

namespace pomrin {
namespace {

using qt::FormWindow;

// Snapshots are for looking at: zlib's fastest level (Qt maps PNG quality
// 80 to it), a little larger than the default and several times quicker.
constexpr int kSnapQuality = 80;

// Shows the game's screens as windows and its message boxes as modal
// dialogs. The screens' values are the truth; windows are brought in step
// with them after every event and before every message box.
class QtFront : public Host {
public:
    // With a recorder, every step the player takes is written down.
    QtFront(App& app, bool autoAnswer, Recorder* recorder = nullptr)
        : app_(app), autoAnswer_(autoAnswer), recorder_(recorder) {
        qt::UseGameLook();
        app_.SetHost(this);
    }
    ~QtFront() override { app_.SetHost(nullptr); }

    // What the player typed since the last event, into the screens'
    // controls and the session being recorded.
    void TakeEdits() {
        for (Form* form : app_.Screens()) {
            if (FormWindow* window = Window(*form))
                window->TakeEdits([this, form](Control& c) {
                    if (recorder_) recorder_->Typed(*form, c);
                });
        }
    }

    void SyncAll() {
        TakeEdits();
        const bool outer = !syncing_;
        syncing_ = true;
        for (Form* form : app_.Screens()) {
            if (!form->IsLoaded()) {
                if (auto it = windows_.find(form); it != windows_.end()) it->second->SyncFromModel();
                continue;
            }
            FormWindow& window = WindowFor(*form);
            if (form->IsVisible() && !window.isVisible()) placement_.Place(window);
            window.SyncFromModel();
        }
        if (outer) syncing_ = false;
        if (app_.Ended() && !autoAnswer_) QApplication::exit(0);
    }

    FormWindow* Window(Form& form) {
        const auto it = windows_.find(&form);
        return it == windows_.end() ? nullptr : it->second.get();
    }

    void MessageBox(std::string_view text) override {
        SyncAll();
        const std::string snap = std::exchange(snapFile_, {});
        const auto save = [&snap](QWidget& box) {
            if (!box.grab().save(qt::ToQString(snap), "PNG", kSnapQuality))
                std::cerr << "pomrin: cannot write " << snap << '\n';
        };
        qt::ShowMessage(ActiveWindow(), qt::ToQString(std::string(text)), autoAnswer_,
                        snap.empty() ? std::function<void(QWidget&)>() : save);
    }

    // In play the fault is shown before the program ends; replays keep to
    // the line on standard error.
    void Fault(std::string_view where) override {
        if (autoAnswer_) return;
        qt::ShowMessage(ActiveWindow(),
                        QStringLiteral("プログラムの不具合のため、ゲームを終了します。\n") + qt::ToQString(std::string(where)),
                        false);
    }

    // The next message box to open is saved to the file as it is drawn.
    void SnapNextMessage(std::string file) { snapFile_ = std::move(file); }

private:
    FormWindow& WindowFor(Form& form) {
        auto& window = windows_[&form];
        if (!window) {
            window = std::make_unique<FormWindow>(
                form, pictures_,
                [this](Form& f, std::size_t position) {
                    const auto controls = f.Controls();
                    if (position >= controls.size()) return;
                    Control& control = controls[position];
                    TakeEdits();
                    placement_.BeginEvent(Window(f));
                    if (recorder_)
                        recorder_->Click(f, control, [&] { app_.Click(f, control); });
                    else
                        app_.Click(f, control);
                    SyncAll();
                },
                [this](Form& f) {
                    TakeEdits();
                    placement_.BeginEvent(Window(f));
                    if (recorder_)
                        recorder_->Close(f, [&] { app_.CloseBox(f); });
                    else
                        app_.CloseBox(f);
                    SyncAll();
                });
            if (recorder_) RecordEdits(form, *window);
        }
        return *window;
    }

    // The player's selections, told after the window has written them into
    // the screen's controls (typing is told as it is taken).
    void RecordEdits(Form& form, FormWindow& window) {
        for (std::size_t position = 0; position < form.Controls().size(); ++position) {
            auto* list = qobject_cast<QListWidget*>(window.WidgetFor(form.Controls()[position]));
            if (!list) continue;
            Form* screen = &form;
            QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, screen, position] {
                if (Control* control = Edited(*screen, position)) {
                    TakeEdits();
                    recorder_->Selected(*screen, *control);
                }
            });
        }
    }

    // The control the player has just changed; null while the windows are
    // only brought in step with the game.
    Control* Edited(Form& form, std::size_t position) {
        if (syncing_ || position >= form.Controls().size()) return nullptr;
        return &form.Controls()[position];
    }

    QWidget* ActiveWindow() {
        if (QWidget* active = QApplication::activeWindow()) return active;
        for (auto& [form, window] : windows_)
            if (window->isVisible()) return window.get();
        return nullptr;
    }

    App& app_;
    bool autoAnswer_;
    Recorder* recorder_;
    bool syncing_ = false;
    std::string snapFile_;
    qt::WindowPlacement placement_;
    qt::PicturePainter pictures_;  // outlives the windows that paint with it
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
        if (QWidget* box = Widget(form, control); box && control.kind() == Kind::TextBox)
            qt::TypeInto(*static_cast<qt::EditBox*>(box), text);
    }

    void Select(Form& form, Control& control, int index) override {
        if (auto* list = qobject_cast<QListWidget*>(Widget(form, control))) qt::SelectRow(list, index);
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
                if (control.kind() == Kind::TextBox) return qt::TextOf(*static_cast<qt::EditBox*>(w));
                break;
            case Prop::Value:
                if (auto* box = qobject_cast<QCheckBox*>(w)) return box->isChecked() ? "1" : "0";
                break;
            case Prop::ListIndex:
                if (auto* list = qobject_cast<QListWidget*>(w)) return std::to_string(qt::SelectedRow(list));
                break;
            case Prop::ListCount:
                if (auto* list = qobject_cast<QListWidget*>(w)) return std::to_string(list->count());
                break;
            case Prop::Mark: return std::to_string(w->property("mark").toInt());
        }
        return Driver::Read(form, control, prop);
    }

    bool Snap(Form& form, const std::string& file, std::string& why) override {
        FormWindow* window = front_.Window(form);
        if (!window) {
            why = form.Name() + " has no window";
            return false;
        }
        if (!window->grab().save(qt::ToQString(file), "PNG", kSnapQuality)) {
            why = "cannot write " + file;
            return false;
        }
        return true;
    }

    bool SnapMessage(const std::string& file, std::string&) override {
        front_.SnapNextMessage(file);
        return true;
    }

private:
    QWidget* Widget(Form& form, const Control& control) {
        FormWindow* window = front_.Window(form);
        return window ? window->WidgetFor(control) : nullptr;
    }

    QtFront& front_;
};

}  // namespace

int PlayInWindows(int& argc, char** argv, App& app, Recorder* recorder) {
    const auto application = qt::OpenApplication(argc, argv);
    if (!qt::OnDisplay()) {
        std::cerr << "pomrin: cannot open a window: no display\n";
        return 1;
    }
    return PlayOn(app, recorder);
}

int PlayOn(App& app, Recorder* recorder) {
    QApplication::setQuitOnLastWindowClosed(false);
    LoadPictures();
    QApplication::setWindowIcon(qt::GameIcon());
    QtFront front(app, false, recorder);
    app.Start();
    front.SyncAll();
    if (app.Ended()) return 0;
    const int status = QApplication::exec();
    front.TakeEdits();  // typing after the last event, for the recording
    return status;
}

int RunScriptInWindows(int& argc, char** argv, App& app, std::istream& in, std::ostream& out, Recorder* recorder) {
    // A caller may already run the application object (the window tests do).
    std::unique_ptr<QApplication> application;
    if (!QApplication::instance()) application = qt::OpenApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    LoadPictures();
    // Offscreen, no desktop shows an icon: spare loading the icon engine.
    if (qt::OnDisplay()) QApplication::setWindowIcon(qt::GameIcon());
    int status = 0;
    {
        QtFront front(app, true, recorder);
        QtDriver driver(app, front);
        status = RunScript(in, out, driver);
        front.TakeEdits();
    }
    // Replays run no event loop of their own, so what the closed windows
    // left for later deletion is deleted here, not kept until the program ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace pomrin
