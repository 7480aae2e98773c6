#include "server/core/ServeurOrbalis.h"

#include "server/core/StockageServeur.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtGlobal>

namespace {

// Where the login installs a session key: the connection being served.
class TLiaisonServeur : public TObjetInterfacable, public virtual ILiaisonServeurLogin
{
    CV_CLASSE(TLiaisonServeur, TObjetInterfacable)
    CV_INTERFACES(TLiaisonServeur, ILiaisonServeurLogin)

    explicit TLiaisonServeur(std::function<TInvocationServeur*()> AInvocation)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FInvocation(std::move(AInvocation))
    {
    }
    void InstallerCleSession(Integer AIdentConnexion, const QString& ACle) override
    {
        if (TInvocationServeur* invocation = FInvocation())
            invocation->InstallerCleSession(AIdentConnexion, ACle);
    }

private:
    std::function<TInvocationServeur*()> FInvocation;
};

} // namespace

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
        FLogin = Nouveau<TServiceLoginServeur>(FProxies, NouveauRef<IBaseUtilisateursServeurLogin, TBaseLoginServeur>(&FBase),
                                              NouveauRef<ILiaisonServeurLogin, TLiaisonServeur>([this] { return FInvocation.get(); }));
        FLoginTenu = Ref<IServiceLoginCalvern>(FLogin);
        FTransfert = Nouveau<TServiceGestionTransfertFluxServeur>(FProxies);
        FTransfertTenu = Ref<IServiceGestionTransfertFlux>(FTransfert);
    }

    FHub = Nouveau<TCommunicationTcpServeur>();
    FHub->AdresseLocal = FOptions.Ecoute;
    FHub->PortLocal = QString::number(FOptions.Port);
    FHub->GenreProduit = TypeProduitCalvernSystems::PCV_OB;
    FHub->OnRemplirInfosHostServeur = TRemplirHostServeur::De<&TServeurOrbalis::RemplirHost>(this);
    FHub->OnReceptionHostClient = TSurReceptionHostClient::De<&TServeurOrbalis::HostClientRecu>(this);
    FHub->SurChangementTable = TSurChangementTableCommunication::De<&TServeurOrbalis::ChangementTable>(this);
    FInvocation = std::make_unique<TInvocationServeur>(FHub, FProxies);
    FHub->ExecuterOrdreReseau = TOnExecutionOrdreReseau::De<&TInvocationServeur::Recevoir>(FInvocation.get());
    if (!FHub->Activer(true)) {
        FInvocation.reset();
        Liberer(FHub);
        return QStringLiteral("Impossible d'écouter sur %1:%2").arg(FOptions.Ecoute).arg(FOptions.Port);
    }
    return {};
}

void TServeurOrbalis::Arreter()
{
    FInvocation.reset();
    Liberer(FHub);
}

bool TServeurOrbalis::HostClientRecu(TObject*, Integer AIdentConnexion, const TypeAdresseDistante&, TEnvoiHostClient*)
{
    if (FInvocation)
        FInvocation->Ouvrir(AIdentConnexion);
    return true;
}

void TServeurOrbalis::ChangementTable(Cardinal, TypeGenreChangementTableCommunication AChangement,
                                      const TypeTableauInfosConnexions& AInfosConnexions)
{
    if (AChangement != TypeGenreChangementTableCommunication::GCTC_Suppression || !FInvocation)
        return;
    for (const TypeInfosConnexion& infos : AInfosConnexions)
        FInvocation->Fermer(infos.IdentConnexion);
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
