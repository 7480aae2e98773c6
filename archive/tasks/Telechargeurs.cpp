#include "archive/tasks/Telechargeurs.h"

#include "archive/zip/Archive.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"

namespace {

TMemoryStream* FluxSur(const QByteArray& AOctets)
{
    auto* f = Nouveau<TMemoryStream>();
    if (!AOctets.isEmpty())
        f->WriteBuffer(AOctets.constData(), AOctets.size());
    f->SetPosition(0);
    return f;
}

void Effacer(TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil, QString& ATitre)
{
    aFluxBase = nullptr;
    aFluxUtil = nullptr;
    ANomBase.clear();
    ATitre.clear();
}

// Asks for a stream; the answer's description belongs to the caller, who
// gets it typed (nil when the server described it otherwise).
template <class T>
T* Recevoir(const Ref<IGestionnaireTransfertFluxClient>& ATransfert, TInfosFlux* ADemande, const Ref<IProgression>& AProgression,
            QByteArray& AOctets)
{
    TInfosFlux* reponse = nullptr;
    try {
        ATransfert->RecevoirFlux(AOctets, ADemande, cInterlocuteurTransfert, cInterlocuteurTransfertRepli, AProgression, reponse);
    } catch (...) {
        Liberer(ADemande);
        throw;
    }
    Liberer(ADemande);
    auto* typee = dynamic_cast<T*>(reponse);
    if (!typee)
        Liberer(reponse);
    return typee;
}

} // namespace

void TTelechargeurNetBaseArchivee::Telecharger(const Ref<IProgression>& aProgression, Byte, Cardinal, Cardinal, TypeProduitCalvernSystems,
                                               TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil, QString& ATitre)
{
    Effacer(aFluxBase, ANomBase, aFluxUtil, ATitre);
    QByteArray octets;
    auto* reponse = Recevoir<TInfosFluxBaseArchiveProduit>(FTransfert, Nouveau<TInfosProductionFluxBaseArchivee>(FCheminArchive, FGenre),
                                                            aProgression, octets);
    if (octets.isEmpty()) {
        Liberer(reponse);
        return;
    }
    const QString texte = reponse ? reponse->Texte2() : QString();
    ATitre = Format(FGenre == TypeGenreBaseDemandee::GBD_BaseSauvegarde ? RS_Telechargeurs::STitreSauvegarde.Texte()
                                                                        : RS_Telechargeurs::STitreArchive.Texte(),
                    {texte});
    ANomBase = reponse ? reponse->NomBase() : QString();
    Liberer(reponse);
    aFluxBase = FluxSur(octets);
}

void TTelechargeurNetBaseLocale::Telecharger(const Ref<IProgression>&, Byte, Cardinal, Cardinal, TypeProduitCalvernSystems,
                                             TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil, QString& ATitre)
{
    Effacer(aFluxBase, ANomBase, aFluxUtil, ATitre);
    ATitre = Format(RS_Telechargeurs::STitreBaseLocale, {ExtractFileName(FChemin)});
    ANomBase = FChemin;
    auto* flux = Nouveau<TMemoryStream>();
    try {
        if (SameText(ExtractFileExt(FChemin), QStringLiteral(".zip")))
            TExtracteurArchive::ExtraitFluxBase(FChemin, flux);
        else
            flux->LoadFromFile(FChemin);
    } catch (...) {
        Liberer(flux);
        throw;
    }
    flux->SetPosition(0);
    aFluxBase = flux;
}

void TTelechargeurNetBaseServeurPublie::Telecharger(const Ref<IProgression>& aProgression, Byte aGenreUtilisateur, Cardinal aIdentUtilisateur,
                                                    Cardinal aIdentUtilisateurEtendu, TypeProduitCalvernSystems aGenreClient,
                                                    TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil, QString& ATitre)
{
    Effacer(aFluxBase, ANomBase, aFluxUtil, ATitre);
    TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(FTransfert, aProgression, FGestionCacheNetBase, FIdentifiantBase,
                                                                    FNetDonneesFiltrees, aGenreUtilisateur, aIdentUtilisateur,
                                                                    aIdentUtilisateurEtendu, aGenreClient, aFluxBase, ANomBase, aFluxUtil);
}

void TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(
    const Ref<IGestionnaireTransfertFluxClient>& ATransfert, const Ref<IProgression>& aProgression, const Ref<IGestionCacheNetBase>& AGestionCacheNetBase,
    const QString& aIdentifiantBase, const QStringList& aNetDonneesFiltrees, Byte aGenreUtilisateur, Cardinal aIdentUtilisateur,
    Cardinal aIdentUtilisateurEtendu, TypeProduitCalvernSystems aGenreClient, TMemoryStream*& aFluxBase, QString& ANomBase, TMemoryStream*& aFluxUtil)
{
    aFluxBase = nullptr;
    aFluxUtil = nullptr;
    ANomBase.clear();
    QByteArray base;
    bool avecCache = bool(AGestionCacheNetBase);
    for (;;) {
        QByteArray empreintes;
        TSqueletteNetFichier* squelette = nullptr;
        Ref<IFormatter> fluxCache;
        const bool cache = avecCache && AGestionCacheNetBase->LireCache(aIdentifiantBase, empreintes, squelette, fluxCache);
        QByteArray octets;
        auto* reponse = Recevoir<TInfosFluxNetBaseProduit>(ATransfert, Nouveau<TInfosProductionFluxNetBase>(cache ? empreintes : QByteArray(),
                                                                                                             aNetDonneesFiltrees),
                                                            aProgression, octets);
        ANomBase = reponse ? reponse->NomBase() : QString();
        const bool minimal = reponse && reponse->FluxMinimal();
        Liberer(reponse);
        if (cache && minimal) {
            base = AGestionCacheNetBase->ReconstituerFluxComplet(octets, fluxCache, squelette);
            if (base.isEmpty()) {
                // The cached copy is stale: the full base, without the cache.
                ANomBase.clear();
                avecCache = false;
                continue;
            }
        } else
            base = octets;
        break;
    }
    aFluxBase = FluxSur(base);
    try {
        RecupererParametresUtilisateur(ATransfert, aProgression, aGenreUtilisateur, aIdentUtilisateur, aIdentUtilisateurEtendu, aGenreClient,
                                       TypeGenreBaseDemandee::GBD_BasePubliee, QString(), aFluxUtil);
    } catch (...) {
        Liberer(aFluxBase);
        aFluxBase = nullptr;
        throw;
    }
}

void TUtilitairesTransfertBase::RecupererParametresUtilisateur(const Ref<IGestionnaireTransfertFluxClient>& ATransfert,
                                                               const Ref<IProgression>& aProgression, Byte aGenreUtilisateur,
                                                               Cardinal aIdentUtilisateur, Cardinal aIdentUtilisateurEtendu,
                                                               TypeProduitCalvernSystems aGenreClient, TypeGenreBaseDemandee aGenreBaseDemandee,
                                                               const QString& AIdentifiantBase, TMemoryStream*& aFluxUtil)
{
    QByteArray octets;
    TInfosFlux* reponse = Recevoir<TInfosFlux>(ATransfert,
                                               Nouveau<TInfosFluxParametresUtilisateur>(aGenreUtilisateur, aIdentUtilisateur, aIdentUtilisateurEtendu,
                                                                                       aGenreClient, aGenreBaseDemandee, AIdentifiantBase),
                                               aProgression, octets);
    Liberer(reponse);
    aFluxUtil = FluxSur(octets);
}
