// Painting the trace: white with a frame, the scales' texts beside the plot in their line's colour,
// the legend above it and the seconds below it; the lines are clipped to the plot.
#include "diagnostics/CSensorTracePane.h"

#include "platform/core/ResourceSource.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace {

constexpr unsigned kFirstNameString = 1312;
constexpr unsigned kSecondNameString = 1313;
constexpr unsigned kSecondsString = 1314;

constexpr int kLabelPixels = 16;
constexpr int kPad = 6;           // between the pane's edge, the texts and the plot
constexpr int kSwatch = 18;       // the legend's sample of a line
// The plot's time span must be a whole multiple of this and of kSecondsEvery: paint() divides the
// width into span / kGridSeconds equal parts, and layout() counts the texts down from the span and
// reaches 0 only then.
constexpr int kGridSeconds = 15;  // a grid line every 15 seconds
constexpr int kSecondsEvery = 30; // and a text every 30
constexpr int kScaleSteps = 4;    // grid lines at quarters of the scales, texts at 0, half and full
// Index 0 is the first reading, scaled on the left, and index 1 the second, scaled on the right.
// Curve, legend sample and scale texts share the colour, which is what ties them together.
const QColor kColour[2] = {QColor(0x1f, 0x6f, 0xd1), QColor(0xd9, 0x62, 0x0b)};
const QColor kGrid(0xdd, 0xe2, 0xe9);
const QColor kFrame(0x9a, 0xa6, 0xb5);
const QColor kText(0x1b, 0x24, 0x30);

QFont labelFont(const QFont& base) {
    QFont font(base);
    font.setPixelSize(kLabelPixels);
    return font;
}

// Three significant digits: 2.5 stays "2.5", while 1234 would become "1.23e+03".
QString scaleText(double value) {
    return QString::number(value, 'g', 3);
}

} // namespace

// Computed afresh from the client area and font on each request, so PlotArea() and Labels() report
// the geometry that paint() uses.
struct CSensorTracePane::Layout {
    QRect plot;
    QList<Label> labels;
    QLine swatch[2];
};

CSensorTracePane::CSensorTracePane(double firstFullScale, double secondFullScale)
    : m_fullScale{firstFullScale, secondFullScale} {}

void CSensorTracePane::LoadTexts() {
    m_name[0] = platform::stringResource(kFirstNameString);
    m_name[1] = platform::stringResource(kSecondNameString);
    m_secondsFormat = platform::stringResource(kSecondsString);
}

// Times must not run backwards: only the oldest sample is tested for age, and paint() takes the
// last one added as the newest.
void CSensorTracePane::AddSample(qint64 ms, double first, double second) {
    // Drops from the old end until there is room and the rest lies within the span of the new
    // sample. One exactly kSpanMs old stays and falls on the plot's left edge.
    while (m_count > 0 && (m_count == kCapacity || SampleAt(0).ms < ms - kSpanMs)) {
        m_first = (m_first + 1) % kCapacity;
        --m_count;
    }
    m_ring[static_cast<std::size_t>((m_first + m_count) % kCapacity)] = {ms, first, second, m_breakNext};
    ++m_count;
    m_breakNext = false;
    invalidate();
}

// Takes effect with the next sample, so repeated breaks count as one and nothing needs repainting
// yet.
void CSensorTracePane::BreakLine() {
    m_breakNext = true;
}

void CSensorTracePane::Clear() {
    m_first = 0;
    m_count = 0;
    m_breakNext = true;
    invalidate();
}

CSensorTracePane::Layout CSensorTracePane::layout(const QRect& client, const QFont& font) const {
    const QFontMetrics metrics(labelFont(font));
    const int h = metrics.height();
    const auto advance = [&](const QString& text) { return metrics.horizontalAdvance(text); };

    // The scales' texts at 0, half and full, beside the plot on either side.
    QString scale[2][3];
    int side[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
        for (int step = 0; step < 3; ++step) {
            // The full scale is a floating-point value, so multiplying by it first keeps the half:
            // a scale of 5 gives 0, 2.5 and 5.
            scale[s][step] = scaleText(m_fullScale[s] * step / 2);
            side[s] = std::max(side[s], advance(scale[s][step]));
        }
    }
    Layout out;
    const int legendY = client.y() + kPad;
    const int plotX = client.x() + kPad + side[0] + kPad;
    // The extra h / 2 leaves room for the top scale texts, which are centred on the plot's upper
    // edge. With h = 20 and the client at 0, the legend starts at 6 and the plot at 42.
    const int plotY = legendY + h + kPad + h / 2;
    const int secondsY = client.y() + client.height() - kPad - h;
    out.plot = QRect(plotX, plotY, client.x() + client.width() - kPad - side[1] - kPad - plotX,
                     secondsY - kPad - plotY);
    const QRect& plot = out.plot;

    for (int step = 0; step < 3; ++step) {
        const int y = plot.y() + plot.height() - plot.height() * step / 2 - h / 2;
        const int left = advance(scale[0][step]);
        out.labels.append({scale[0][step], QRect(plotX - kPad - left, y, left, h), kColour[0]});
        out.labels.append({scale[1][step],
                           QRect(plot.x() + plot.width() + kPad, y, advance(scale[1][step]), h), kColour[1]});
    }

    // The seconds before the newest reading; the outer texts end at the plot's edges.
    const int spanSeconds = static_cast<int>(kSpanMs / 1000);
    for (int seconds = spanSeconds; seconds >= 0; seconds -= kSecondsEvery) {
        const QString number = seconds == 0 ? QStringLiteral("0") : u'\u2212' + QString::number(seconds);
        // A text without the placeholder, or one not loaded, falls back to the bare number.
        const QString text = m_secondsFormat.contains(u"%1") ? m_secondsFormat.arg(number) : number;
        const int width = advance(text);
        // Multiplied before dividing, as integer division would otherwise give 0 for all but the
        // right edge. With a 60-second span and a plot 300 wide, 30 seconds lies at 150.
        const int x = plot.x() + plot.width() * (spanSeconds - seconds) / spanSeconds;
        const int left = seconds == spanSeconds ? x : seconds == 0 ? x - width : x - width / 2;
        out.labels.append({text, QRect(left, secondsY, width, h), kText});
    }

    // The legend above the plot: each line's sample, then its name.
    int x = client.x() + kPad;
    for (int s = 0; s < 2; ++s) {
        out.swatch[s] = QLine(x, legendY + h / 2, x + kSwatch, legendY + h / 2);
        x += kSwatch + kPad;
        const int width = advance(m_name[s]);
        out.labels.append({m_name[s], QRect(x, legendY, width, h), kText});
        x += width + 2 * kPad;
    }
    return out;
}

QRect CSensorTracePane::PlotArea(const QRect& client, const QFont& font) const {
    return layout(client, font).plot;
}

QList<CSensorTracePane::Label> CSensorTracePane::Labels(const QRect& client, const QFont& font) const {
    return layout(client, font).labels;
}

void CSensorTracePane::paint(QPainter& painter, const QRect& client) {
    const Layout parts = layout(client, painter.font());
    const QRect& plot = parts.plot;
    painter.fillRect(client, Qt::white);
    painter.setPen(kFrame);
    painter.drawRect(client.adjusted(0, 0, -1, -1));

    painter.setPen(kGrid);
    for (int step = 0; step <= kScaleSteps; ++step) {
        const int y = plot.y() + plot.height() * step / kScaleSteps;
        painter.drawLine(plot.x(), y, plot.x() + plot.width(), y);
    }
    const int ticks = static_cast<int>(kSpanMs / 1000) / kGridSeconds;
    for (int tick = 0; tick <= ticks; ++tick) {
        const int x = plot.x() + plot.width() * tick / ticks;
        painter.drawLine(x, plot.y(), x, plot.y() + plot.height());
    }
    painter.setPen(kFrame);
    painter.drawRect(plot);

    // The same fixed pixel size that layout() measured with; another font would not fit the label
    // rectangles.
    painter.setFont(labelFont(painter.font()));
    for (const Label& label : parts.labels) {
        painter.setPen(label.colour);
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < 2; ++s) {
        painter.setPen(QPen(kColour[s], 3));
        painter.drawLine(parts.swatch[s]);
    }
    if (m_count == 0)
        return;

    // Newest on the right edge, kSpanMs before it on the left; a reading alone is drawn as a dot.
    painter.setClipRect(plot);
    const qint64 newest = SampleAt(m_count - 1).ms;
    for (int s = 0; s < 2; ++s) {
        painter.setPen(QPen(kColour[s], 2));
        painter.setBrush(kColour[s]);
        QPolygonF line;
        // Ends the run collected so far and empties it for the next. A polyline needs two points,
        // hence the dot for a single one; an empty run draws nothing.
        const auto draw = [&] {
            if (line.size() == 1)
                painter.drawEllipse(line.first(), 2.5, 2.5);
            else if (line.size() > 1)
                painter.drawPolyline(line);
            line.clear();
        };
        for (int i = 0; i < m_count; ++i) {
            const Sample& sample = SampleAt(i);
            // The earlier run is drawn before this sample is added, which leaves the gap between
            // them.
            if (sample.startsLine)
                draw();
            const double value = s == 0 ? sample.first : sample.second;
            // A reading beyond its scale runs along the plot's edge instead of leaving it.
            const double height = std::clamp(value / m_fullScale[s], 0.0, 1.0);
            // Age counts from the newest sample, not from the clock, so the trace stands still
            // between readings. With a 60-second span, a sample 15 seconds older has age 0.25 and
            // lies at three quarters of the width.
            const double age = static_cast<double>(newest - sample.ms) / kSpanMs;
            line.append(
                QPointF(plot.x() + plot.width() * (1.0 - age), plot.y() + plot.height() * (1.0 - height)));
        }
        // The last run has no following break to trigger its drawing.
        draw();
    }
}
