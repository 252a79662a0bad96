.pragma library

// Sizes, speeds and durations as players read them; sizes are bytes.
function bytes(value) {
    var units = ["B", "KB", "MB", "GB", "TB"]
    var size = Math.max(0, Number(value) || 0)
    var unit = 0
    while (size >= 1024 && unit < units.length - 1) {
        size /= 1024
        ++unit
    }
    return (unit === 0 || size >= 100 ? size.toFixed(0) : size.toFixed(1)) + " " + units[unit]
}

function speed(bytesPerSecond) {
    return bytes(bytesPerSecond) + "/s"
}

// "1 h 05 min", "12 min", "45 s"; empty when unknown.
function duration(seconds) {
    if (!isFinite(seconds) || seconds <= 0)
        return ""
    seconds = Math.round(seconds)
    var hours = Math.floor(seconds / 3600)
    var minutes = Math.floor((seconds % 3600) / 60)
    if (hours > 0)
        return hours + " h " + (minutes < 10 ? "0" : "") + minutes + " min"
    if (minutes > 0)
        return minutes + " min"
    return seconds + " s"
}
