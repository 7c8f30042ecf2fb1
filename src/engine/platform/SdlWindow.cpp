#include "SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Present at the display's rate; where there is no vertical sync the loop still runs.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_MOUSEMOTION: {
                // Window points to drawable pixels, y measured from the bottom.
                int windowWidth = 1;
                int windowHeight = 1;
                SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
                const float scaleX =
                    static_cast<float>(Screen::width()) / static_cast<float>(windowWidth);
                const float scaleY =
                    static_cast<float>(Screen::height()) / static_cast<float>(windowHeight);
                Input::SetMousePosition({static_cast<float>(event.motion.x) * scaleX,
                                         static_cast<float>(windowHeight - event.motion.y) * scaleY,
                                         0.0f});
                break;
            }
            case SDL_KEYDOWN:
                // Held keys repeat; only the first press counts as going down.
                if (event.key.repeat != 0) {
                    break;
                }
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    Input::PressKey(KeyCode::Escape);
                } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
                    Input::PressKey(KeyCode::Backspace);
                }
                break;
            default:
                break;
        }
    }
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
    glViewport(0, 0, Screen::width(), Screen::height());
    glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

}  // namespace engine
