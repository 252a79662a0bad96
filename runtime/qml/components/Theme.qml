pragma Singleton
import QtQuick 2.15

// The design tokens of UIStyle.json for every window and component. When the style file
// is missing (or a window runs without the launcher, as the message box may) a small
// built-in dark palette keeps the interface readable.
QtObject {
    readonly property bool hasStyleManager: typeof UIStyleManager !== "undefined" && UIStyleManager !== null
    readonly property var style: hasStyleManager && UIStyleManager.style ? UIStyleManager.style : ({})

    readonly property var colors: style.colors || ({
        background: "#0D1117", backgroundTop: "#151C28", surface: "#161C26", surfaceRaised: "#1D2430",
        surfaceHover: "#252E3D", surfacePressed: "#12171F", overlay: "#CC080B10", border: "#2A3342",
        borderStrong: "#3D4859", text: "#ECEFF4", textMuted: "#9AA4B2", textDisabled: "#5C6676",
        accent: "#F0A93B", accentHover: "#F7BC5C", accentPressed: "#D18E26", accentSoft: "#33F0A93B",
        onAccent: "#1A1206", focus: "#7CC4FF", danger: "#F2645A", dangerSoft: "#2E1A1D",
        success: "#4CC38A", progressTrack: "#263040", skeleton: "#1F2733", skeletonHighlight: "#2A3444"
    })
    readonly property var spacing: style.spacing || ({ xxs: 2, xs: 4, s: 8, m: 12, l: 16, xl: 24, xxl: 32, xxxl: 48 })
    readonly property var radius: style.radius || ({ s: 4, m: 8, l: 12, xl: 16 })
    readonly property var type: style.type || ({
        caption: 11, small: 12, body: 14, bodyLarge: 16, subtitle: 18, title: 22, headline: 28, display: 36
    })
    readonly property var size: style.size || ({
        borderWidth: 1, focusWidth: 2, controlHeight: 40, controlHeightSmall: 32, controlHeightLarge: 56,
        icon: 20, iconSmall: 16, progressHeight: 8, headerHeight: 64, footerHeight: 104,
        sideColumnWidth: 300, settingsPanelWidth: 400, newsCardWidth: 280, actionButtonWidth: 220
    })
    readonly property var motion: style.motion || ({ fast: 120, normal: 200, slow: 320 })
    readonly property var windows: style.windows || ({})
    readonly property var images: style.images || ({})

    readonly property string fontRegular: typeof fontRegularFamily !== "undefined" ? fontRegularFamily : "sans-serif"
    readonly property string fontMedium: typeof fontMediumFamily !== "undefined" ? fontMediumFamily : fontRegular
    readonly property string fontBold: typeof fontBoldFamily !== "undefined" ? fontBoldFamily : fontRegular
    readonly property string fontBlack: typeof fontBlackFamily !== "undefined" ? fontBlackFamily : fontBold

    // Appended to every translated text: reading the launcher's empty string inside a
    // binding makes the binding run again, and so translate again, on a language switch.
    function tr() {
        return typeof LauncherManager !== "undefined" && LauncherManager !== null ? LauncherManager.emptyString : ""
    }

    // File address of a named image of the style ("logo") or of a relative path.
    function img(nameOrPath) {
        var path = images[nameOrPath] !== undefined ? images[nameOrPath] : nameOrPath
        if (!path)
            return ""
        return hasStyleManager ? UIStyleManager.img(path) : Qt.resolvedUrl("../../" + path)
    }

    function openLink(url) {
        if (url && url.length > 0)
            Qt.openUrlExternally(url)
    }

    // A link of UrlsManager by getter name, empty while the endpoints are not loaded.
    function link(getter) {
        return typeof UrlsManager !== "undefined" && UrlsManager !== null ? UrlsManager[getter]() : ""
    }
}
