#include "netbase/client/ServiceFichierExterneClient.h"

#include "netbase/client/ProxyServiceLocal.h"

#include "netbase/base/NetResultat.h"

#include "compat/crypto/Hachage.h"
#include "core/results/Resultat.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void ArticleInexistant(TXiFichierExterne* ATable)
{
    throw EResultat(Nouveau<TResultatBaseArticleInexistant>(ATable ? ATable->ClassName() : QString()));
}

QString Checksum(TStream* AFlux)
{
    const Int64 position = AFlux->Position();
    AFlux->SetPosition(0);
    const TypeEmpreinteMD5 e = EmpreinteMD5Flux(AFlux);
    AFlux->SetPosition(position);
    return EmpreinteMD5EnHexa(e);
}

using A = TypeActionFichierExterneClient;

} // namespace

QString CheminSousRacine(const QString& ARacine, const QString& ACheminRelatif)
{
    if (ARacine.isEmpty() || ACheminRelatif.isEmpty())
        return {};
    QString relatif = ACheminRelatif;
    relatif.replace(u'\\', u'/');
    if (relatif.startsWith(u'/') || relatif.contains(u'\0') || (relatif.size() > 1 && relatif.at(1) == u':'))
        return {};
    for (const QString& morceau : relatif.split(u'/', Qt::SkipEmptyParts))
        if (morceau == QStringLiteral(".."))
            return {};
    const QString racine = QDir::cleanPath(QDir(ARacine).absolutePath());
    const QString complet = QDir::cleanPath(racine + u'/' + relatif);
    if (!complet.startsWith(racine + u'/'))
        return {};
    // A link on the way must not lead outside the root.
    const QString racineReelle = QFileInfo(racine).canonicalFilePath();
    QString existant = QFileInfo(complet).absolutePath();
    while (!existant.isEmpty() && !QFileInfo::exists(existant) && existant != racine)
        existant = QFileInfo(existant).absolutePath();
    if (!racineReelle.isEmpty() && QFileInfo::exists(existant)) {
        const QString reel = QFileInfo(existant).canonicalFilePath();
        if (reel != racineReelle && !reel.startsWith(racineReelle + u'/'))
            return {};
    }
    return complet;
}

TServiceFichierExterneClient::TServiceFichierExterneClient(TBaseXi* ABase, TXiFichierExterne* ATable, const Ref<IBaseTrans>& ATransactions,
                                                           const Ref<IRepertoiresFichiersExternes>& ARepertoires,
                                                           const Ref<IServiceFichierExterneServeur>& AServeur)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FBase(ABase),
      FTable(ATable),
      FTransactions(ATransactions),
      FMemo(Nouveau<TGestionTransactionnelFichierExterneClient>(ABase, ARepertoires)),
      FServeur(AServeur)
{
}

TServiceFichierExterneClient::~TServiceFichierExterneClient()
{
    Liberer(FMemo);
}

template <class F>
void TServiceFichierExterneClient::EnTransaction(F AAction)
{
    Ref<ITransactionBase> t = FTransactions ? FTransactions->DemarrerTransaction(false) : Ref<ITransactionBase>();
    try {
        AAction();
    } catch (...) {
        if (t)
            t->Rollback();
        throw;
    }
    if (t)
        t->Commit();
}

bool TServiceFichierExterneClient::EssayerCharger(Cardinal ANumero, TypeFichierExterne& AEnregistrement) const
{
    return ANumero != 0 && FTable->TryLire(ANumero, AEnregistrement);
}

TypeFichierExterne TServiceFichierExterneClient::Charger(Cardinal ANumero) const
{
    TypeFichierExterne f;
    if (!EssayerCharger(ANumero, f))
        ArticleInexistant(FTable);
    return f;
}

TypeActionsFichierExterneClient TServiceFichierExterneClient::MemoDe(const TypeFichierExterne& AEnregistrement) const
{
    return FMemo->ActionsMemorisees(AEnregistrement.Genre, AEnregistrement.CheminRelatif_);
}

QString TServiceFichierExterneClient::NomComplet(Cardinal AGenre, const QString& ACheminRelatif) const
{
    return CheminSousRacine(FTable->RepertoireRacinePourGenre(AGenre), ACheminRelatif);
}

void TServiceFichierExterneClient::EcrirePhysique(const QString& AChemin, TStream* AStream)
{
    if (AChemin.isEmpty())
        LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne::CRFEX_ErreurCreationRepertoire, AChemin);
    const QString dossier = QFileInfo(AChemin).absolutePath();
    if (!QDir().mkpath(dossier))
        LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne::CRFEX_ErreurCreationRepertoire, dossier);
    QFile f(AChemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne::CRFEX_ErreurCopieFlux, AChemin);
    const Int64 position = AStream->Position();
    AStream->SetPosition(0);
    char tampon[65536];
    for (Int64 n; (n = AStream->Read(tampon, sizeof tampon)) > 0;)
        if (f.write(tampon, n) != n) {
            AStream->SetPosition(position);
            LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne::CRFEX_ErreurCopieFlux, AChemin);
        }
    AStream->SetPosition(position);
}

void TServiceFichierExterneClient::CreerEnregistrement(const QString& ANomFichierRelatif, Cardinal AGenre, Int64 ATaille,
                                                       const QString& ACheckSum, Sortie<Cardinal> ANumeroCree)
{
    TypeFichierExterne f;
    f.Genre = AGenre;
    f.CheminRelatif_ = ANomFichierRelatif;
    f.Taille = ATaille;
    f.Checksum = ACheckSum;
    ANumeroCree = FTable->Creer(f);
}

void TServiceFichierExterneClient::CreerFichier(const QString& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                                                Sortie<Cardinal> ANumeroCree)
{
    VerifierAvantEcriture(ANomFichierRelatif, AStream);
    const QString chemin = NomComplet(AGenre, ANomFichierRelatif);
    if (FichiersPhysiquesGeres() && chemin.isEmpty())
        LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne::CRFEX_ErreurCreationRepertoire, ANomFichierRelatif);
    EnTransaction([&] {
        CreerEnregistrement(ANomFichierRelatif, AGenre, AStream ? AStream->Size() : 0, AStream ? Checksum(AStream) : QString(), ANumeroCree);
        if (FichiersPhysiquesGeres() && AStream)
            EcrirePhysique(chemin, AStream);
    });
    FMemo->MemoriserAction(AGenre, ANomFichierRelatif, A::AFXC_Creer);
}

void TServiceFichierExterneClient::CreerEnregistrementFichier(const QString& ANomFichierRelatif, Cardinal AGenre,
                                                              TFluxSerialisable* AStream, Sortie<Cardinal> ANumeroCree)
{
    ANumeroCree = 0;
    const QString chemin = NomComplet(AGenre, ANomFichierRelatif);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    VerifierAvantEcriture(ANomFichierRelatif, AStream);
    EnTransaction([&] {
        CreerEnregistrement(ANomFichierRelatif, AGenre, AStream ? AStream->Size() : 0, AStream ? Checksum(AStream) : QString(), ANumeroCree);
    });
}

void TServiceFichierExterneClient::ModifierNomFichier(Cardinal ANumeroFichierExterne, const QString& ANomFichierRelatif,
                                                      bool ARenommageFichierPhysique)
{
    TypeFichierExterne f = Charger(ANumeroFichierExterne);
    const QString ancien = f.CheminRelatif_;
    const bool memoVide = MemoDe(f).EstVide();
    EnTransaction([&] {
        TFluxSerialisable* contenu = nullptr;
        if (memoVide && FServeur)
            FServeur->GetStreamFichierServeur(ANumeroFichierExterne, Sortie<TFluxSerialisable*>(contenu));
        std::unique_ptr<TFluxSerialisable, void (*)(TFluxSerialisable*)> garde(contenu, [](TFluxSerialisable* p) { Liberer(p); });
        f.CheminRelatif_ = ANomFichierRelatif;
        if (!FTable->Modifier(ANumeroFichierExterne, f))
            ArticleInexistant(FTable);
        bool reussi = true;
        if (FichiersPhysiquesGeres()) {
            if (!memoVide) {
                reussi = ARenommageFichierPhysique && RenommerFichierPhysique(ancien, ANomFichierRelatif, f.Genre);
            } else if (contenu) {
                VerifierAvantEcriture(ANomFichierRelatif, contenu);
                reussi = FMemo->EcrireFichier(ANomFichierRelatif, f.Genre, contenu);
            }
        }
        if (!reussi)
            LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne::CRFEX_ErreurRenommageFichierPhysique, ANomFichierRelatif);
    });
    FMemo->MemoriserAction(f.Genre, ancien, A::AFXC_Supprimer);
    FMemo->MemoriserAction(f.Genre, ANomFichierRelatif, A::AFXC_Creer);
}

void TServiceFichierExterneClient::ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream, bool AFichierPhysiqueSeulement)
{
    TypeFichierExterne f = Charger(ANumeroFichierExterne);
    VerifierAvantEcriture(f.CheminRelatif_, AStream);
    if (FichiersPhysiquesGeres() && AStream) {
        EcrirePhysique(NomComplet(f.Genre, f.CheminRelatif_), AStream);
        FMemo->MemoriserAction(f.Genre, f.CheminRelatif_, A::AFXC_Modifier);
    }
    if (!AFichierPhysiqueSeulement && AStream) {
        AStream->SetPosition(0);
        f.Taille = AStream->Size();
        f.Checksum = Checksum(AStream);
        FTable->Modifier(ANumeroFichierExterne, f);
    }
}

bool TServiceFichierExterneClient::ModifierEnregistrement(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream)
{
    TypeFichierExterne f;
    if (!EssayerCharger(ANumeroFichierExterne, f) || !AStream)
        ArticleInexistant(FTable);
    AStream->SetPosition(0);
    f.Taille = AStream->Size();
    f.Checksum = Checksum(AStream);
    FTable->Modifier(ANumeroFichierExterne, f);
    return true;
}

bool TServiceFichierExterneClient::RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif,
                                                           Cardinal AGenre)
{
    if (!FichiersPhysiquesGeres())
        return true;
    const QString ancien = NomComplet(AGenre, AAncienFichierRelatif);
    const QString nouveau = NomComplet(AGenre, ANouveauFichierRelatif);
    if (ancien.isEmpty() || nouveau.isEmpty() || !QDir().mkpath(QFileInfo(nouveau).absolutePath()))
        return false;
    return QFile::rename(ancien, nouveau);
}

void TServiceFichierExterneClient::SupprimerFichier(Cardinal ANumeroFichierExterne, bool)
{
    const TypeFichierExterne f = Charger(ANumeroFichierExterne);
    if (FichiersPhysiquesGeres()) {
        const QString chemin = NomComplet(f.Genre, f.CheminRelatif_);
        if (!chemin.isEmpty() && !QFile::remove(chemin) && QFileInfo::exists(chemin))
            LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne::CRFEX_ErreurSuppressionFichierPhysique, chemin);
    }
    FMemo->MemoriserAction(f.Genre, f.CheminRelatif_, A::AFXC_Supprimer);
    FTable->Supprimer({ANumeroFichierExterne});
}

bool TServiceFichierExterneClient::SupprimerFichierPhysique(Cardinal ANumeroFichierExterne)
{
    if (!FichiersPhysiquesGeres())
        return true;
    TypeFichierExterne f;
    if (!EssayerCharger(ANumeroFichierExterne, f))
        return false;
    const QString chemin = NomComplet(f.Genre, f.CheminRelatif_);
    return !chemin.isEmpty() && QFile::remove(chemin);
}

void TServiceFichierExterneClient::SupprimerArticle(Cardinal ANumeroFichierExterne)
{
    TypeFichierExterne f;
    if (!EssayerCharger(ANumeroFichierExterne, f))
        ArticleInexistant(FTable);
    FTable->Supprimer({ANumeroFichierExterne});
}

bool TServiceFichierExterneClient::ReponseLocale(Cardinal ANumero, bool& AExiste, bool& ASupprime)
{
    TypeFichierExterne f;
    AExiste = EssayerCharger(ANumero, f);
    ASupprime = false;
    if (!AExiste)
        return true;
    const TypeActionsFichierExterneClient memo = MemoDe(f);
    if (memo.Contient(A::AFXC_Supprimer) && !memo.Contient(A::AFXC_Creer)) {
        ASupprime = true;
        return true;
    }
    return !memo.EstVide() || !FServeur;
}

bool TServiceFichierExterneClient::FichierExiste(Cardinal ANumeroFichierExterne)
{
    bool existe = false, supprime = false;
    if (ReponseLocale(ANumeroFichierExterne, existe, supprime))
        return existe && !supprime && FTable->FichierExiste(ANumeroFichierExterne);
    return FServeur->FichierExisteServeur(ANumeroFichierExterne);
}

bool TServiceFichierExterneClient::FichierExisteSynchronise(Cardinal ANumeroFichierExterne)
{
    bool existe = false, supprime = false;
    if (ReponseLocale(ANumeroFichierExterne, existe, supprime))
        return existe && !supprime && FTable->FichierExisteSynchronise(ANumeroFichierExterne);
    return FServeur->FichierExisteSynchroniseServeur(ANumeroFichierExterne);
}

void TServiceFichierExterneClient::GetStreamFichier(Cardinal ANumeroFichierExterne, Sortie<TFluxSerialisable*> AStream)
{
    AStream = nullptr;
    bool existe = false, supprime = false;
    if (ReponseLocale(ANumeroFichierExterne, existe, supprime)) {
        if (existe && !supprime)
            AStream = FTable->GetStreamFichier(ANumeroFichierExterne);
        return;
    }
    FServeur->GetStreamFichierServeur(ANumeroFichierExterne, AStream);
}

// The server's own service answers its operation 4 with the file name and
// its operation 3 with the genre's root: the calls are crossed on purpose.
QString TServiceFichierExterneClient::GetNomFichier(Cardinal ANumeroFichierExterne)
{
    bool existe = false, supprime = false;
    if (ReponseLocale(ANumeroFichierExterne, existe, supprime))
        return existe && !supprime ? FTable->NomFichier(ANumeroFichierExterne) : QString();
    return FServeur->GetRepertoireRacinePourGenreServeur(ANumeroFichierExterne);
}

QString TServiceFichierExterneClient::GetRepertoireRacinePourGenre(Cardinal ANumeroFichierExterne)
{
    bool existe = false, supprime = false;
    if (ReponseLocale(ANumeroFichierExterne, existe, supprime)) {
        if (supprime)
            return {};
        TypeFichierExterne f;
        return FTable->RepertoireRacinePourGenre(EssayerCharger(ANumeroFichierExterne, f) ? f.Genre : ANumeroFichierExterne);
    }
    return FServeur->GetNomFichierServeur(ANumeroFichierExterne);
}

void TServiceFichierExterneClient::SynchroniserAvecFichierPhysique()
{
    EnTransaction([&] {
        for (Cardinal n = 1; n <= FTable->NumeroMax(); ++n) {
            TypeFichierExterne f;
            if (FTable->TryLire(n, f) && FTable->EstASynchroniser(n))
                FMemo->MemoriserAction(f.Genre, f.CheminRelatif_, A::AFXC_Modifier);
        }
        const QString racine = FTable->RepertoireRacinePourGenre(21);
        if (!racine.isEmpty()) {
            QDirIterator it(racine, {QStringLiteral("*.util")}, QDir::Files | QDir::NoSymLinks);
            while (it.hasNext()) {
                it.next();
                FMemo->MemoriserAction(21, it.fileName(), A::AFXC_Modifier);
            }
        }
    });
}

void TServiceFichierExterneClient::GetListeFichiersExternesObsoletesDuGenre(Cardinal AGenre, Sortie<TCardinalDynArray> AFichiersExternes)
{
    AFichiersExternes = FTable->ListeFichiersObsoletesDuGenre(AGenre);
}

Ref<IProxyServiceInvocable> TServiceFichierExterneClient::CreerProxy()
{
    Ref<IProxyServiceInvocable> proxy(Nouveau<TProxyServiceLocal>(IServiceFichierExterne::IID));
    proxy->SetImplementation(Ref<IInterface>(static_cast<IServiceFichierExterne*>(this)));
    return proxy;
}
