// Benchmark: rendering card pictures on first use (one back, all twelve backs, a court card) at scales
// 1, 2 and 3, beside filling an image of the same size: the least any picture of that size can cost.
#include "benchsupport.h"
#include "pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <vector>

namespace {

constexpr int kFirstBack = 53, kBackCount = 12, kKingOfHearts = 52;

double RenderMs(const std::vector<int>& numbers, qreal dpr, int rounds)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round)
        times.push_back(Milliseconds([&] {
            for (int number : numbers)
                if (RenderResourcePicture(number, dpr).isNull())
                    std::exit(1);
        }));
    return Median(times);
}

double FillMs(int count, qreal dpr, int rounds)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round)
        times.push_back(Milliseconds([&] {
            for (int i = 0; i < count; ++i) {
                QImage image(qRound(kCardPictureWidth * dpr), qRound(kCardPictureHeight * dpr),
                             QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
            }
        }));
    return Median(times);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<int> backs;
    for (int i = 0; i < kBackCount; ++i)
        backs.push_back(kFirstBack + i);
    RenderMs(backs, 1.0, 1);  // fonts and paths warmed once, as any first use after start-up finds them
    const struct {
        const char* name;
        const char* what;
        std::vector<int> numbers;
    } sets[] = {{"render_back", "one back", {kFirstBack}},
                {"render_twelve_backs", "all twelve backs (random backs)", backs},
                {"render_court_card", "a court card", {kKingOfHearts}}};
    for (const auto& set : sets)
        for (const qreal dpr : {1.0, 2.0, 3.0}) {
            const double r = RenderMs(set.numbers, dpr, 15), f = FillMs(int(set.numbers.size()), dpr, 15);
            std::printf("first-use render of %s at scale %.0f: %.3f ms, filling the same images %.4f ms, "
                        "ratio %.1f\n",
                        set.what, dpr, r, f, r / f);
            std::printf("BENCH %s_dpr%.0f_ms %.4f %.4f %.1f -\n", set.name, dpr, r, f, r / f);
        }
    return 0;
}
