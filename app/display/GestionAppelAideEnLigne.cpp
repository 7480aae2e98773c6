#include "app/display/GestionAppelAideEnLigne.h"

#include "app/core/OptionsShell.h"
#include "app/core/TextesProduits.h"

#include "core/text/EchappementURL.h"

#include "compat/rtl/Format.h"

#include <QDesktopServices>
#include <QUrl>

TGestionAppelAideEnLigne::TGestionAppelAideEnLigne(const Ref<IInformationApplication>& AInformation,
                                                   const Ref<IMoteurAffichage>& AMoteur)
    : FInformationApplication(AInformation), FMoteurAffichage(AMoteur)
{
}

std::function<bool(const QString&)>& TGestionAppelAideEnLigne::Ouvreur()
{
    static std::function<bool(const QString&)> f = [](const QString& AAdresse) {
        return QDesktopServices::openUrl(QUrl(AAdresse));
    };
    return f;
}

QString TGestionAppelAideEnLigne::CodeProduitAide() const
{
    switch (FInformationApplication ? FInformationApplication->GetProduit() : TypeProduitCalvernSystems::PCV_NONASSIGNE) {
    case TypeProduitCalvernSystems::PCV_KRT: return QStringLiteral("krt");
    case TypeProduitCalvernSystems::PCV_NOTAVIA: return QStringLiteral("nv");
    case TypeProduitCalvernSystems::PCV_OB: return QStringLiteral("ob");
    default: return QStringLiteral("inconnu");
    }
}

bool TGestionAppelAideEnLigne::CheminAffichageCourant(QString& AIdentifiants, QString& ALibelles) const
{
    TCVCompositionAffichage* composition = FMoteurAffichage ? FMoteurAffichage->GetComposition() : nullptr;
    TObjetAffichage* objet = composition ? composition->Affichage() : nullptr;
    if (!objet)
        return false;
    QStringList ids, libelles;
    for (; objet; objet = objet->Parent()) {
        ids.prepend(objet->ID);
        libelles.prepend(objet->Libelle);
    }
    AIdentifiants = ids.join(QLatin1Char('_'));
    ALibelles = libelles.join(QStringLiteral(" > "));
    return true;
}

QString TGestionAppelAideEnLigne::AdresseBase()
{
    const auto& options = OptionsCommunProduits().GestionAppelAideEnLigne;
    return options.urldevactive ? options.urldev : QString();
}

QString TGestionAppelAideEnLigne::AdresseAide() const
{
    const QString base = AdresseBase();
    if (base.isEmpty() || !FInformationApplication)
        return QString();
    const QString pays = CodePaysDistribution(FInformationApplication->GetPaysDistribution());
    const TypeVersion version = FInformationApplication->GetVersion();
    const QString majeure = version.Numeros.isEmpty() ? QString() : QString::number(version.Numeros.first());
    QString ids, libelles;
    if (CheminAffichageCourant(ids, libelles))
        return base + Format(QStringLiteral("?p=%s&lg=%s&l=%s&m=%s&c=%s&cl=%s"),
                             {pays, RS_GestionAppelAideEnLigne::SLangue.Texte(), CodeProduitAide(), majeure,
                              EncoderValeurFormulaire(ids), EncoderValeurFormulaire(libelles)});
    return base + Format(QStringLiteral("?p=%s&lg=%s&l=%s&m=%s"),
                         {pays, RS_GestionAppelAideEnLigne::SLangue.Texte(), CodeProduitAide(), majeure});
}

void TGestionAppelAideEnLigne::OuvrirAideAffichageCourant(TObject*)
{
    const QString adresse = AdresseAide();
    if (adresse.isEmpty())
        return;
    if (!Ouvreur()(adresse))
        throw Exception(Format(RS_GestionAppelAideEnLigne::SLancementImpossible.Texte(), {adresse, 0, QString()}));
}
