// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph_format.h"

#include <QByteArray>
#include <QString>

struct GVC_s;

namespace graph {

struct Rendered {
    QByteArray data; // empty on a failure
    QString error;
};

// Lays DOT text out with Graphviz's dot layout and renders it. One renderer
// keeps Graphviz's plugins loaded for all its drawings.
class GraphRenderer {
public:
    GraphRenderer();
    ~GraphRenderer();
    GraphRenderer(const GraphRenderer&) = delete;
    GraphRenderer& operator=(const GraphRenderer&) = delete;

    // DOT comes back as the text given, so a teacher gets the graph to
    // restyle rather than one pinned to this layout's coordinates.
    Rendered render(const QByteArray& dot, Format format);

private:
    GVC_s* context_;
};

} // namespace graph
