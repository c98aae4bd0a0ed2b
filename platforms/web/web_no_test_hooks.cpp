// web_no_test_hooks.cpp: the shipped build's hooks: none.
#include "platforms/web/web_test_hooks.h"

namespace web {

void installTestHooks(engine::Engine& /*engine*/, engine::Application& /*app*/,
                      const WebLoop& /*loop*/) {}

}  // namespace web
