// The live sensor view's trace: the two analogue readings over the last minute, each a line in its own
// colour against its own scale (the first on the left, the second on the right), with a legend above
// and the seconds before the newest reading below. The readings are kept in a ring of kCapacity; those
// more than kSpanMs older than the newest are dropped as well.
#pragma once

#include "platform/ui/Pane.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>

class QFont;

class CSensorTracePane final : public platform::ui::Pane {
public:
    static constexpr int kCapacity = 300; // five readings a second for a minute
    static constexpr qint64 kSpanMs = 60000;

    struct Sample {
        qint64 ms; // when it was taken, on a monotonic clock
        double first;
        double second;
        bool startsLine; // not joined to the sample before it
    };
    // A text of the legend or of an axis, with the place it is drawn in.
    struct Label {
        QString text;
        QRect rect;
        QColor colour;
    };

    // The readings that reach the top of the scales; below zero and above these they are drawn at
    // the edge.
    CSensorTracePane(double firstFullScale, double secondFullScale);

    // The legend's names and the seconds' format from the current language library.
    void LoadTexts();

    // Adds a reading; the oldest goes once kCapacity are kept, and every one taken more than kSpanMs
    // before this one. Repaints.
    void AddSample(qint64 ms, double first, double second);
    // The next reading starts a new line, so that readings on either side of a pause are not joined.
    void BreakLine();
    // Drops every reading. Repaints.
    void Clear();
    int SampleCount() const { return m_count; }
    // The sample `index` places after the oldest (0 to SampleCount() - 1).
    const Sample& SampleAt(int index) const {
        Q_ASSERT(index >= 0 && index < m_count);
        return m_ring[static_cast<std::size_t>((m_first + index) % kCapacity)];
    }

    // Where the lines go, and every text with its place, in a pane of `client` whose widget has `font`.
    QRect PlotArea(const QRect& client, const QFont& font) const;
    QList<Label> Labels(const QRect& client, const QFont& font) const;

protected:
    void paint(QPainter& painter, const QRect& client) override;

private:
    struct Layout;
    Layout layout(const QRect& client, const QFont& font) const;

    double m_fullScale[2];
    QString m_name[2];
    QString m_secondsFormat;
    std::array<Sample, kCapacity> m_ring{};
    int m_first = 0;
    int m_count = 0;
    bool m_breakNext = true;
};
