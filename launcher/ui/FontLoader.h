#pragma once

class QQmlContext;

// Registers the four font files named under "fonts" in "UIStyle.json" with Qt and publishes
// their family names to QML as fontRegularFamily, fontMediumFamily, fontBoldFamily and
// fontBlackFamily. A font that cannot be registered leaves its property unset.
void loadFonts(QQmlContext *context);
