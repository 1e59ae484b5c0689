#pragma once

#include <functional>
#include <string>

namespace engine {

// The bit depths of the graphics context a game asks for, in the order red, green, blue,
// alpha, depth, stencil.
struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

// The game's application object: the one object through which a host starts the game, sends
// it to the background and brings it back. A host creates the game's subclass, calls
// initGLContextAttrs() before making its context, then applicationDidFinishLaunching(), and
// the background / foreground hooks as the window or device reports them.
class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application made last, null when there is none.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Called before the graphics context is made; a game calls setGLContextAttrs here.
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // Logs the URL and hands it to the installed opener; false when none is installed or it
    // could not open the URL.
    bool openURL(const std::string& url);
    // Hosts install the desktop's opener here (tests a recording one); null removes it.
    static void setUrlOpener(UrlOpener opener);

    // Asks the director to end the frame loop; the host then leaves.
    void end();
};

// Opens a URL with the desktop's opener (xdg-open), passing it as one argument to the
// program, never through a shell. True when the opener could be started.
bool openUrlWithDesktopOpener(const std::string& url);

}  // namespace engine
