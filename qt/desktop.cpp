#include "qt/desktop.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace pomrin::qt {
namespace {

QtMessageHandler qtHandler = nullptr;

// While the platform starts: drops the warnings of the plugins that
// cannot reach their display, and of the environment a display-less
// session lacks (no runtime directory).
void QuietStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
    if (qtHandler) qtHandler(type, context, message);
}

// The platforms to try in turn: what QT_QPA_PLATFORM names, else the
// displays the environment names; offscreen last.
std::string Platforms() {
    std::string platforms;
    if (const char* chosen = std::getenv("QT_QPA_PLATFORM"); chosen && *chosen) {
        platforms = chosen;
    } else {
        const char* session = std::getenv("XDG_SESSION_TYPE");
        if (std::getenv("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland"))
            platforms = "wayland;";
        if (std::getenv("DISPLAY")) platforms += "xcb;";
    }
    if (platforms.find("offscreen") == std::string::npos) {
        if (!platforms.empty() && platforms.back() != ';') platforms += ';';
        platforms += "offscreen";
    }
    return platforms;
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    setenv("QT_QPA_PLATFORM", Platforms().c_str(), 1);
    qtHandler = qInstallMessageHandler(QuietStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    QGuiApplication::setDesktopFileName(kDesktopId);
    return application;
}

bool OnDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

QIcon GameIcon() {
    // The SVG icon engine draws each size when a desktop first asks for it,
    // so starting the game renders none.
    return QIcon(QStringLiteral(":/icon.svg"));
}

}  // namespace pomrin::qt
