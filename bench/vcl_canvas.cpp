// A grid of 1,000 cells painted through the canvas against the same QPainter
// calls written by hand, in the same run:
//
//   bench_vcl_canvas [--benchmark_repetitions=N ...]
//
// Each cell (40 columns, 25 rows, 60 x 18 pixels) is filled with its colour,
// then its text is written clipped to it: FillRect then TextRect with a
// clear brush through TCanvas; fillRect, setClipRect, setPen, drawText and
// setClipping(false) on the painter. The target is a 2400 x 450 image, the
// font Arial 8 points (Liberation Sans, 11 pixels). The summary gives cells
// per second and the canvas's time as a multiple of the painter's.

#include "compat/vclgraphics/Graphics.h"

#include "bench/support/Rapporteur.h"

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

constexpr int Colonnes = 40;
constexpr int Lignes = 25;
constexpr int LargeurCellule = 60;
constexpr int HauteurCellule = 18;
constexpr int NombreCellules = Colonnes * Lignes;

struct TCellule
{
    TRect Rect;
    TColor Fond;
    QString Texte;
};

const std::vector<TCellule>& Cellules()
{
    static const std::vector<TCellule> cellules = [] {
        std::vector<TCellule> r;
        r.reserve(NombreCellules);
        static const TColor fonds[] = {clWhite, TColor(0xE3DDD8), TColor(0xFAE5D9), clInfoBk};
        for (int l = 0; l < Lignes; ++l)
            for (int c = 0; c < Colonnes; ++c)
                r.push_back(TCellule{Bounds(c * LargeurCellule, l * HauteurCellule, LargeurCellule, HauteurCellule),
                                     fonds[(l + c) % 4], QStringLiteral("Cours %1").arg(l * Colonnes + c)});
        return r;
    }();
    return cellules;
}

QImage& Cible()
{
    static QImage image(Colonnes * LargeurCellule, Lignes * HauteurCellule, QImage::Format_RGB32);
    return image;
}

void BM_Grille_Canvas(benchmark::State& state)
{
    const std::vector<TCellule>& cellules = Cellules();
    TCanvas canvas(&Cible());
    canvas.Font()->SetName(QStringLiteral("Arial"));
    canvas.Font()->SetSize(8);
    canvas.Font()->SetColor(clWindowText);
    for (auto _ : state) {
        for (const TCellule& c : cellules) {
            canvas.Brush()->SetColor(c.Fond);
            canvas.FillRect(c.Rect);
            canvas.Brush()->SetStyle(TBrushStyle::bsClear);
            canvas.TextRect(c.Rect, c.Rect.Left + 2, c.Rect.Top + 2, c.Texte);
        }
        benchmark::DoNotOptimize(Cible().constBits());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreCellules);
}

void BM_Grille_QPainter(benchmark::State& state)
{
    const std::vector<TCellule>& cellules = Cellules();
    QPainter p(&Cible());
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    police.setStyleStrategy(QFont::NoFontMerging);
    police.setKerning(false);
    p.setFont(police);
    const int ascent = QFontMetrics(police).ascent();
    const QColor texte = QColor::fromRgb(CouleurVersQRgb(clWindowText));
    for (auto _ : state) {
        for (const TCellule& c : cellules) {
            const QRect r = c.Rect.VersQRect();
            p.fillRect(r, QColor::fromRgb(CouleurVersQRgb(c.Fond)));
            p.setClipRect(r);
            p.setPen(texte);
            p.drawText(QPoint(c.Rect.Left + 2, c.Rect.Top + 2 + ascent), c.Texte);
            p.setClipping(false);
        }
        benchmark::DoNotOptimize(Cible().constBits());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * NombreCellules);
}

BENCHMARK(BM_Grille_Canvas)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Grille_QPainter)->Unit(benchmark::kMillisecond)->MinTime(1.0);

class TRapporteur : public TRapporteurMediane
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::string canvas = "BM_Grille_Canvas", peintre = "BM_Grille_QPainter";
        if (!FTemps.count(canvas) || !FTemps.count(peintre))
            return;
        std::printf("\n%-8s %18s %18s %14s\n", "Mesure", "TCanvas (cell/s)", "QPainter (cell/s)", "x QPainter");
        std::printf("%-8s %18.0f %18.0f %14.3f\n", "Grille", FDebit[canvas], FDebit[peintre],
                    FTemps[canvas] / FTemps[peintre]);
        std::fflush(stdout);
    }

protected:
    std::string NomMesure(const Run& r) const override
    {
        const std::string nom = r.run_name.str();
        return nom.substr(0, nom.find('/'));
    }
    void Retenir(const std::string& ANom, const Run& r) override
    {
        auto debit = r.counters.find("items_per_second");
        if (debit != r.counters.end())
            FDebit[ANom] = double(debit->second);
    }

private:
    std::map<std::string, double> FDebit;
};

} // namespace

void InitialiserModule_compat_vclgraphics();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QGuiApplication application(argcQt, argv);
    InitialiserModule_compat_vclgraphics();
    TRapporteur rapporteur;
    return ExecuterBenchmarks(argc, argv, rapporteur, [] {
        Cellules();
        Cible().fill(Qt::white);
    });
}
