// Options files as a user's folder holds them: loaded into a set of
// options bound to a record of every kind the sets use. What a load keeps
// must be written and read back the same, so that the file saved next is
// never set aside.

#include "fuzz/Arbres.h"
#include "fuzz/Support.h"

#include "core/serialization/Options.h"

#include <QFile>
#include <QTemporaryDir>

CV_ENUM(TypeVitesseFuzz, vLente, vNormale, vRapide)

struct TypeAffichageFuzz
{
    bool Grille = true;
    TypeVitesseFuzz Vitesse = TypeVitesseFuzz::vNormale;
};
CV_ENREGISTREMENT(TypeAffichageFuzz, Grille, Vitesse)

struct TypeOptionsFuzz
{
    Integer Largeur = 120;
    Cardinal Couleur = 0xFF00;
    QString Titre = QStringLiteral("Planning");
    double Echeance = 45000.5;
    TEnsemble<TypeVitesseFuzz> Vitesses{TypeVitesseFuzz::vLente, TypeVitesseFuzz::vRapide};
    TEnsembleIntervalle<0, 23> Heures{0, 1, 2, 7};
    Int64 Grand = -7;
    TDateTime Date = TDateTime(45000.25);
    bool Trace = false;
    TypeAffichageFuzz Affichage;
};
CV_ENREGISTREMENT(TypeOptionsFuzz, Largeur, Couleur, Titre, Echeance, Vitesses, Heures, Grand, Date, Trace, Affichage)

TypeDeclarationsOptions DeclarationsOptions(TypeOptionsFuzz*)
{
    return {DeclNomOptions(QStringLiteral("OptionsFuzz")),
            {
                {QStringLiteral("Largeur"), DeclOption(QStringLiteral("Largeur des colonnes"))},
                {QStringLiteral("Couleur"), DeclOption(QStringLiteral("Couleur du fond"))},
                {QStringLiteral("Titre"), DeclOption(QStringLiteral("Titre des pages"))},
                {QStringLiteral("Echeance"), DeclOption(QStringLiteral("Échéance"))},
                {QStringLiteral("Vitesses"), DeclOption(QStringLiteral("Vitesses permises"))},
                {QStringLiteral("Heures"), DeclOption(QStringLiteral("Heures de relevé"))},
                {QStringLiteral("Grand"), DeclOption(QStringLiteral("Grand nombre"))},
                {QStringLiteral("Date"), DeclOption(QStringLiteral("Date"))},
                {QStringLiteral("Trace"), DeclOption(QStringLiteral("Traces"))},
                {QStringLiteral("Affichage.Grille"), DeclOption(QStringLiteral("Grille visible"))},
                {QStringLiteral("Affichage.Vitesse"), DeclOption(QStringLiteral("Vitesse d'affichage"))},
            }};
}

namespace {

TypeOptionsFuzz gOptions;

class TOptionsFuzz : public TOptionsWrapperRTTI<TypeOptionsFuzz>
{
    CV_CLASSE(TOptionsFuzz, TOptionsWrapperRTTI<TypeOptionsFuzz>)

    TOptionsFuzz() : TOptionsWrapperRTTI(&gOptions, TypeOptionsFuzz()) {}
};

QString Dossier()
{
    static QTemporaryDir dossier;
    return dossier.path();
}

void EcrireGraines()
{
    auto* options = Nouveau<TOptionsFuzz>();
    options->InitialiserOptions();
    fuzz::Graine(QStringLiteral("defauts"), fuzz::FormeXml(options->ValeurOptions()));
    Liberer(options);
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QString fichier = Dossier() + QStringLiteral("/OptionsFuzz.xml");
    {
        QFile f(fichier);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(AData), qint64(ATaille)) != qint64(ATaille))
            fuzz::Echec("fichier d'options non écrit", fichier);
    }
    gOptions = TypeOptionsFuzz();
    auto* options = Nouveau<TOptionsFuzz>();
    options->InitialiserOptions();
    if (options->FromFile(fichier)) {
        for (Integer i = 0; i < options->GetNbOptions(); ++i) {
            options->GetStrValeur(i);
            options->GetStrType(i);
            options->GetEstValeurParDefaut(i);
        }
        fuzz::VerifierRelectures(options->ValeurOptions());
    }
    Liberer(options);
    QFile::remove(fichier);
    QFile::remove(fichier + QStringLiteral(".illisible"));
    return 0;
}
