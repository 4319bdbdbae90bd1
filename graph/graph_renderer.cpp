// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_renderer.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

namespace graph {

namespace {

// A PNG for a handout: twice the screen's resolution.
constexpr char PngDpi[] = "192";

const char* rendererName(Format format) {
    switch (format) {
    case Format::Svg:
        return "svg";
    case Format::Pdf:
        return "pdf";
    case Format::Png:
        return "png";
    case Format::Dot:
        break;
    }
    return "dot";
}

QString lastError(const char* fallback) {
    const char* text = aglasterr();
    return QString::fromUtf8(text && *text ? text : fallback).trimmed();
}

Rendered renderLaidOut(GVC_t* gvc, Agraph_t* g, Format format) {
    char* data = nullptr;
    unsigned int length = 0;
    Rendered r;
    if (gvRenderData(gvc, g, rendererName(format), &data, &length) == 0 && data)
        r.data = QByteArray(data, qsizetype(length));
    else
        r.error = lastError("Graphviz could not draw the graph");
    gvFreeRenderData(data);
    return r;
}

// One Graphviz context for the whole process, never freed: the text layout
// plugin remembers the last font it measured by a pointer into the context
// that measured it, and compares the next font with it, so freeing a context
// leaves it reading freed memory in the next layout of any other context.
GVC_t* processContext() {
    static GVC_t* const context = gvContext();
    return context;
}

} // namespace

Rendered GraphRenderer::render(const QByteArray& dot, Format format) {
    if (format == Format::Dot)
        return {dot, {}};
    // Faults come back as text; warnings are nobody's business on stderr.
    agseterr(AGERR);
    Agraph_t* g = agmemread(dot.constData());
    if (!g)
        return {{}, lastError("Graphviz could not read the graph")};
    if (format == Format::Png)
        agattr(g, AGRAPH, const_cast<char*>("dpi"), const_cast<char*>(PngDpi));
    GVC_t* context = processContext();
    Rendered r;
    if (gvLayout(context, g, "dot") == 0) {
        r = renderLaidOut(context, g, format);
        gvFreeLayout(context, g);
    } else {
        r.error = lastError("Graphviz could not lay the graph out");
    }
    agclose(g);
    return r;
}

} // namespace graph
