/*
 * Keeps a global pointer to the application constructed last and passes its frame interval on to
 * the director.
 */
#include "engine/platform/Application.h"

#include "engine/Log.h"
#include "engine/base/Director.h"

namespace engine {

namespace {

Application* gApplication = nullptr;

}  // namespace

Application* Application::getInstance() { return gApplication; }

Application::Application() {
    if (gApplication) log("error:Application::Application, an application is registered already; replaced");
    gApplication = this;
}

Application::~Application() {
    // An application that was replaced may be destroyed later; the check keeps it from
    // unregistering its successor.
    if (gApplication == this) gApplication = nullptr;
}

void Application::setAnimationInterval(double seconds) { Director::getInstance()->setAnimationInterval(seconds); }

GLContextAttrs Application::requestGLContextAttrs() { return GLContextAttrs(); }

}  // namespace engine
