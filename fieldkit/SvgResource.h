#ifndef SVGRESOURCE_H
#define SVGRESOURCE_H

class QString;
class QSvgRenderer;

// The renderer of an SVG resource, parsed on first use and then kept: marks
// and arrows are drawn on every paint, and parsing is the costly part.
// Owned by the application; never null (an unreadable file gives a renderer
// that is not valid).
QSvgRenderer *svgResource(const QString &path);

#endif // SVGRESOURCE_H
