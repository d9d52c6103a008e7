#include "host/StyledText.h"

#include <QColor>

namespace yunjie {
namespace {

/// A sized text is drawn bold, and past this size also a step larger.
constexpr int largestInLineSize = 60;

QString escaped(const std::string& text) {
    // Styled text folds runs of blanks, and drops one that follows a tag.
    QString html = QString::fromStdString(text).toHtmlEscaped().replace("  ", " &nbsp;").replace('\n', "<br>");
    return html.startsWith(' ') ? html.replace(0, 1, "&nbsp;") : html;
}

}  // namespace

QString readableName(Rgb color) { return QColor(readable(color)).name(); }

QString styledText(const QString& markup) {
    std::string text = markup.toStdString();
    while (text.ends_with('\n')) text.pop_back();

    QString html;
    for (const TextRun& run : parseRichText(text)) {
        QString attributes;
        if (run.color) attributes += " color=\"" + readableName(*run.color) + '"';
        if (run.size > largestInLineSize) attributes += " size=\"4\"";
        QString words = escaped(run.text);
        if (run.size) words = "<b>" + words + "</b>";
        html += attributes.isEmpty() ? words : "<font" + attributes + ">" + words + "</font>";
    }
    return html;
}

}  // namespace yunjie
