#include "server/core/ServeurOrbalis.h"

#include "server/core/StockageServeur.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtGlobal>

TServeurOrbalis::TServeurOrbalis()
{
    FProxies = Nouveau<TListeProxiesServicesInvocables>();
}

TServeurOrbalis::~TServeurOrbalis()
{
    Arreter();
    FLoginTenu = nullptr;
    FTransfertTenu = nullptr;
    if (FProxies)
        FProxies->Vider();
    Liberer(FProxies);
}

QString TServeurOrbalis::Demarrer(const TypeOptionsServeur& AOptions, const TMotsDePasseDemonstration& AMotsDePasse)
{
    FOptions = AOptions;
    if (FOptions.Donnees.isEmpty())
        FOptions.Donnees = DossierDonneesParDefaut();
    QString refus = PreparerDossierDonnees(FOptions.Donnees);
    if (!refus.isEmpty())
        return refus;
    refus = FBase.Ouvrir(QDir(FOptions.Donnees).filePath(cNomFichierProfils), AMotsDePasse);
    if (!refus.isEmpty())
        return refus;

    if (!FLogin) {
        FLogin = Nouveau<TServiceLoginServeur>(FProxies, NouveauRef<IBaseUtilisateursServeurLogin, TBaseLoginServeur>(&FBase));
        FLoginTenu = Ref<IServiceLoginCalvern>(FLogin);
        FTransfert = Nouveau<TServiceGestionTransfertFluxServeur>(FProxies);
        FTransfertTenu = Ref<IServiceGestionTransfertFlux>(FTransfert);
    }

    FHub = Nouveau<TCommunicationTcpServeur>();
    FHub->AdresseLocal = FOptions.Ecoute;
    FHub->PortLocal = QString::number(FOptions.Port);
    FHub->GenreProduit = TypeProduitCalvernSystems::PCV_OB;
    FHub->OnRemplirInfosHostServeur = TRemplirHostServeur::De<&TServeurOrbalis::RemplirHost>(this);
    if (!FHub->Activer(true)) {
        Liberer(FHub);
        return QStringLiteral("Impossible d'écouter sur %1:%2").arg(FOptions.Ecoute).arg(FOptions.Port);
    }
    return {};
}

void TServeurOrbalis::Arreter()
{
    Liberer(FHub);
}

quint16 TServeurOrbalis::Port() const
{
    return FHub ? FHub->PortEcoute() : 0;
}

void TServeurOrbalis::RemplirHost(TObject*, Integer, TEnvoiHostServeur* AHost)
{
    AHost->NomFichier = QFileInfo(FBase.NomFichier()).fileName();
    AHost->Host = FOptions.Ecoute;
    AHost->PortTCP = Word(Port());
    AHost->IdentServeurDonnees = FHub->IdentServeurDonnees;
    TypeServeurDonnees serveur;
    if (FBase.Xi()->ServeursDonnees()->LireArticle(cIdentServeurDonneesServeur, &serveur)) {
        AHost->NomPlanning = serveur.NomPublie;
        AHost->IdentifiantBase = serveur.GUID;
    }
}

QString MotDePasseAleatoire()
{
    static constexpr char cAlphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString motDePasse;
    for (int i = 0; i < 16; ++i)
        motDePasse += QLatin1Char(cAlphabet[QRandomGenerator::system()->bounded(int(sizeof(cAlphabet) - 1))]);
    return motDePasse;
}
