// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph_format.h"

#include <QByteArray>
#include <QString>

namespace graph {

struct Rendered {
    QByteArray data; // empty on a failure
    QString error;
};

// Lays DOT text out with Graphviz's dot layout and renders it.
class GraphRenderer {
public:
    // DOT comes back as the text given, so a teacher gets the graph to
    // restyle rather than one pinned to this layout's coordinates.
    Rendered render(const QByteArray& dot, Format format);
};

} // namespace graph
