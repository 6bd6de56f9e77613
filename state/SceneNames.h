#pragma once

#include <QString>

// The scenes by the names the app loads them with.
namespace SceneName {

inline const QString Splash = QStringLiteral("Splash");
inline const QString MainMenu = QStringLiteral("MainMenu");
inline const QString GamePlay = QStringLiteral("GamePlay");

} // namespace SceneName
