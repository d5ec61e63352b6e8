/*
 * Records what the game asks to view or share; of the three requests a plain view alone can leave
 * the game, through the application's URL opener.
 */
#include "services/Intents.h"

#include <stdexcept>

#include "engine/platform/Application.h"
#include "services/StandIn.h"

namespace services {

Intents& Intents::Instance() { return StandIn<Intents>(); }

void Intents::View(const std::string& url) {
  log_.Record("view", url);
  if (url.starts_with("https://")) engine::Application::OpenURL(url);
}

void Intents::ViewInPackage(const std::string& url, const std::string& package) {
  // Checked before the log is written, so a refused view throws and leaves no record.
  if (!installedApps.contains(package))
    throw std::runtime_error("No Activity found to handle Intent { " + package + " }");
  log_.Record("view", url, {{"package", package}});
}

void Intents::ShareText(const std::string& subject, const std::string& text,
                        const std::string& title) {
  log_.Record("share", title, {{"subject", subject}, {"text", text}});
}

}  // namespace services
