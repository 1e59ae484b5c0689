/*
 * Builds an offscreen GLES2 context in three stages, each relying on the one before: an
 * initialised EGL display, a current context, then a framebuffer made of renderbuffers. Whatever a
 * stage has made is stored in the object at once, so the destructor can undo a half-finished
 * build. A process-wide list of live contexts links them into one share group: creation reads and
 * extends it, destruction takes the context out. GL calls here act on whichever context is
 * current, so callers switch with makeCurrent before using another one.
 */
#include "hosts/common/HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ReadPixels.h"

namespace host {
namespace {

// Looks for a whole word in a space-separated list, as one extension name may be the start of
// another. Searching "GL_a" in "GL_ab GL_a" first hits offset 0, where 'b' follows, so the search
// resumes after that hit and accepts offset 6, which ends the string. A null list, which EGL and
// GL return when a query fails, counts as having no extensions.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name)) {
        const bool startsWord = at == list || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

// Every context of the process shares textures, buffers and shaders with the others (not
// framebuffers: GL never shares those), so a picture loaded under one draws under another.
std::vector<EGLContext>& liveContexts() {
    // Holds only contexts that are not yet destroyed, so its front is a valid share partner; once
    // it empties, the next context starts a new share group.
    static std::vector<EGLContext> contexts;
    return contexts;
}

EGLDisplay toDisplay(void* handle) {
    return static_cast<EGLDisplay>(handle);
}
EGLContext toContext(void* handle) {
    return static_cast<EGLContext>(handle);
}

}  // namespace

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::log("HeadlessGLContext: bad size %dx%d", width, height);
        return nullptr;
    }
    std::unique_ptr<HeadlessGLContext> context(new HeadlessGLContext());
    // The order matters and the first failure stops the chain. Returning null then destroys the
    // partial object, whose destructor skips the parts that are still zero.
    if (!context->initDisplay() || !context->initContext() ||
        !context->initFramebuffer(width, height)) {
        return nullptr;
    }
    return context;
}

bool HeadlessGLContext::initDisplay() {
    // With no display yet, this asks for the client extensions; EGL without that query returns
    // null, which ends in the same refusal as a missing name.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        engine::log(
            "HeadlessGLContext: EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
        return false;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // The lookup may give a non-null pointer even for an unsupported function, so this test adds
    // to the extension check above and cannot replace it.
    if (!getPlatformDisplay) {
        engine::log("HeadlessGLContext: eglGetPlatformDisplayEXT is missing");
        return false;
    }
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        engine::log("HeadlessGLContext: no surfaceless EGL display");
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        engine::log("HeadlessGLContext: eglInitialize failed (0x%x)", eglGetError());
        return false;
    }
    _display = display;
    // Needed because makeCurrent binds the context with no draw or read surface, which EGL
    // otherwise rejects.
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        engine::log("HeadlessGLContext: EGL_KHR_surfaceless_context is not supported");
        return false;
    }
    return true;
}

bool HeadlessGLContext::initContext() {
    EGLDisplay display = toDisplay(_display);
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        engine::log("HeadlessGLContext: cannot bind the OpenGL ES API");
        return false;
    }
    // The colour, depth and stencil sizes are minimums. The surface type is set to 0 explicitly
    // because its default is the window bit, which would drop configs that cannot draw to windows,
    // and no surface is ever made here.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       24,
                                       EGL_STENCIL_SIZE,
                                       8,
                                       EGL_SURFACE_TYPE,
                                       0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        engine::log("HeadlessGLContext: no RGBA8/depth24/stencil8 GLES2 config");
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Any live member would do, since sharing with one context joins the whole group; the first
    // context has no partner.
    const EGLContext shareWith = liveContexts().empty() ? EGL_NO_CONTEXT : liveContexts().front();
    EGLContext context = eglCreateContext(display, config, shareWith, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        engine::log("HeadlessGLContext: eglCreateContext failed (0x%x)", eglGetError());
        return false;
    }
    // Stored before makeCurrent can fail, so that the destructor still destroys the context and
    // takes it off the list.
    _context = context;
    liveContexts().push_back(context);
    return makeCurrent();
}

// Needs the context current: the extension string and all object names below come from it. Without
// the RGBA8 extension the colour buffer falls back to RGBA4, and without packed depth-stencil the
// second buffer holds stencil only, leaving the framebuffer without depth.
bool HeadlessGLContext::initFramebuffer(int width, int height) {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool rgba8 = hasExtension(extensions, "GL_OES_rgb8_rgba8");
    const bool packedDepthStencil = hasExtension(extensions, "GL_OES_packed_depth_stencil");

    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, rgba8 ? GL_RGBA8_OES : GL_RGBA4, width, height);
    glGenRenderbuffers(1, &_depthStencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER,
                          packedDepthStencil ? GL_DEPTH24_STENCIL8_OES : GL_STENCIL_INDEX8, width,
                          height);

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    // One packed renderbuffer serves both attachment points; the stencil-only fallback must not be
    // attached as depth, or the framebuffer would be incomplete.
    if (packedDepthStencil) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  _depthStencilBuffer);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              _depthStencilBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine::log("HeadlessGLContext: screen framebuffer incomplete (0x%x)", status);
        return false;
    }
    _width = width;
    _height = height;
    glViewport(0, 0, width, height);
    return true;
}

HeadlessGLContext::~HeadlessGLContext() {
    EGLDisplay display = toDisplay(_display);
    if (_context) {
        // Deletes act on the current context, and framebuffer names are not shared, so with
        // another context current the same number could name that one's framebuffer.
        makeCurrent();
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_colorBuffer) glDeleteRenderbuffers(1, &_colorBuffer);
        if (_depthStencilBuffer) glDeleteRenderbuffers(1, &_depthStencilBuffer);
        // EGL puts off destroying a context while it is current, so it is released first.
        // Afterwards this thread has no current context, and a surviving one needs makeCurrent
        // before further GL calls.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, toContext(_context));
        auto& live = liveContexts();
        live.erase(std::remove(live.begin(), live.end(), toContext(_context)), live.end());
    }
    // The display stays initialised for the rest of the process: EGL hands every context the
    // same surfaceless display, terminating it would end the others, and terminating the last
    // one unloads Mesa's driver before the leak checker can name what the driver keeps.
}

bool HeadlessGLContext::makeCurrent() {
    if (!eglMakeCurrent(toDisplay(_display), EGL_NO_SURFACE, EGL_NO_SURFACE, toContext(_context))) {
        engine::log("HeadlessGLContext: eglMakeCurrent failed (0x%x)", eglGetError());
        return false;
    }
    return true;
}

// Waits on the current context, which need not be this one.
void HeadlessGLContext::finish() {
    glFinish();
}

// The framebuffer name has meaning only in the context that made it, so this one must be current.
engine::Image HeadlessGLContext::readPixels() const {
    return engine::readFramebufferPixels(_framebuffer, 0, 0, _width, _height);
}

}  // namespace host
