.pragma library

// Addresses that come from the news service are opened or shown only when they are plain
// web addresses: http or https, a host, no login part, no spaces or control characters.
// Anything else (javascript:, file:, data:, an address with a user name) is left alone.

var webAddress = /^https?:\/\/[^\s\x00-\x1f\x7f\/?#@\\]+(?:[\/?#][^\s\x00-\x1f\x7f\\]*)?$/i

function isWeb(address) {
    return typeof address === "string" && address.length <= 2048 && webAddress.test(address)
}

// The web address a news or banner action opens ("openurl:" followed by the address, or
// the address alone), or "" when the action opens nothing.
function fromAction(action) {
    if (typeof action !== "string")
        return ""
    var address = action.indexOf("openurl:") === 0 ? action.substring(8) : action
    return isWeb(address) ? address : ""
}

// The picture of a web address, fetched and decoded within the launcher's caps, or "" (the
// place then shows its plain surface).
function picture(address) {
    return isWeb(address) ? "image://picture/" + Qt.btoa(encodeURIComponent(address)) : ""
}

// The locale of an interface language code ("pt-br" becomes "pt_BR").
function localeName(code) {
    var parts = String(code || "en").split("-")
    return parts[0].toLowerCase() + (parts.length > 1 ? "_" + parts[1].toUpperCase() : "")
}
