.pragma library

// Sizes, speeds and durations as players read them; sizes are bytes.
// Units and patterns go through qsTr (context "Format"): a binding that also reads
// Theme.tr() shows them in the interface language.
function bytes(value) {
    var units = [qsTr("B", "bytes"), qsTr("KB", "kilobytes"), qsTr("MB", "megabytes"),
                 qsTr("GB", "gigabytes"), qsTr("TB", "terabytes")]
    var size = Math.max(0, Number(value) || 0)
    var unit = 0
    while (size >= 1024 && unit < units.length - 1) {
        size /= 1024
        ++unit
    }
    return (unit === 0 || size >= 100 ? size.toFixed(0) : size.toFixed(1)) + " " + units[unit]
}

function speed(bytesPerSecond) {
    return qsTr("%1/s", "transfer speed").arg(bytes(bytesPerSecond))
}

// "1 h 05 min", "12 min", "45 s"; empty when unknown.
function duration(seconds) {
    if (!isFinite(seconds) || seconds <= 0)
        return ""
    seconds = Math.round(seconds)
    var hours = Math.floor(seconds / 3600)
    var minutes = Math.floor((seconds % 3600) / 60)
    if (hours > 0)
        return qsTr("%1 h %2 min", "time left").arg(hours).arg((minutes < 10 ? "0" : "") + minutes)
    if (minutes > 0)
        return qsTr("%1 min", "time left").arg(minutes)
    return qsTr("%1 s", "time left").arg(seconds)
}
