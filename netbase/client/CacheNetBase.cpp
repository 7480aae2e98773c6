#include "netbase/client/CacheNetBase.h"

#include "netbase/client/DefinitionsBlocs.h"

#include "compat/win/DossiersSpeciaux.h"
#include "core/serialization/FormateurBinaire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Chemin(const QString& AChemin)
{
    return QFile::encodeName(AChemin);
}

// The folder and its missing parents, the last one the user's only.
bool CreerDossierPrive(const QString& ADossier)
{
    if (!QDir().mkpath(ADossier))
        return false;
    return ::chmod(Chemin(ADossier).constData(), 0700) == 0;
}

bool EcrireTout(int AHandle, const char* AOctets, qsizetype ATaille)
{
    while (ATaille > 0) {
        const ssize_t n = ::write(AHandle, AOctets, size_t(ATaille));
        if (n <= 0)
            return false;
        AOctets += n;
        ATaille -= n;
    }
    return true;
}

// Written beside, flushed, renamed over the old file; 0600.
bool EcrireFichierPrive(const QString& ANomFichier, const QList<QByteArray>& AParties)
{
    const QString temporaire = ANomFichier + QStringLiteral(".tmp");
    ::unlink(Chemin(temporaire).constData());
    const int h = ::open(Chemin(temporaire).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (h < 0)
        return false;
    bool ecrit = true;
    for (const QByteArray& p : AParties)
        ecrit = ecrit && EcrireTout(h, p.constData(), p.size());
    ecrit = ecrit && ::fsync(h) == 0;
    ::close(h);
    if (!ecrit || ::rename(Chemin(temporaire).constData(), Chemin(ANomFichier).constData()) != 0) {
        ::unlink(Chemin(temporaire).constData());
        return false;
    }
    const int d = ::open(Chemin(QFileInfo(ANomFichier).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

QByteArray OctetsFlux(TMemoryStream& AFlux)
{
    return QByteArray(static_cast<const char*>(AFlux.Memory()), qsizetype(AFlux.Size()));
}

} // namespace

TGestionCacheNetBase::TGestionCacheNetBase(const QString& ADossier, const TypeCleScellementCache& ACle,
                                           std::function<Byte()> AGenreUtilisateur, const Ref<IInstanciateurProgression>& AProgressions)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FDossier(ADossier),
      FCle(ACle),
      FGenreUtilisateur(std::move(AGenreUtilisateur)),
      FProgressions(AProgressions),
      FFormats(std::make_unique<TListeNetFormatterClass>())
{
}

TGestionCacheNetBase::~TGestionCacheNetBase()
{
    for (TNetBase* b : std::as_const(FBases))
        b->DesabonnerEvenements(TEvenementNetBase::De<&TGestionCacheNetBase::SurEvenement>(this));
}

QString TGestionCacheNetBase::DossierCacheUtilisateur(const QString& AApplication)
{
    const QString racine = DossierSpecialSysteme(CSIDL_LOCAL_APPDATA);
    if (racine.isEmpty())
        return {};
    return QDir(racine).filePath(AApplication + QStringLiteral("/Cache"));
}

QString TGestionCacheNetBase::CheminFichierCache(const QString& AIdentifiantBase, Byte AGenreUtilisateur)
{
    // The identifier comes from the base's header: it names a file of the
    // cache folder, nothing else.
    if (AIdentifiantBase.isEmpty() || FDossier.isEmpty() || AIdentifiantBase.contains(u'/') || AIdentifiantBase.contains(u'\0') ||
        AIdentifiantBase == QStringLiteral(".") || AIdentifiantBase == QStringLiteral(".."))
        return {};
    return QDir(FDossier).filePath(AIdentifiantBase + u'_' + QString::number(AGenreUtilisateur, 16).rightJustified(2, u'0') +
                                   QStringLiteral(".cnb"));
}

QString TGestionCacheNetBase::NomFichierCache(TNetBase* ANetBase)
{
    if (!ANetBase)
        return {};
    return CheminFichierCache(ANetBase->GetIdentifiantBase(), FGenreUtilisateur ? FGenreUtilisateur() : 0);
}

bool TGestionCacheNetBase::LireCache(const QString& AIdentifiantBase, QByteArray& AEmpreintes, TSqueletteNetFichier*& ASquelette,
                                     Ref<IFormatter>& AFluxCache)
{
    AEmpreintes.clear();
    ASquelette = nullptr;
    AFluxCache = nullptr;
    FSquelette.reset();
    try {
        const QString chemin = CheminFichierCache(AIdentifiantBase, FGenreUtilisateur ? FGenreUtilisateur() : 0);
        if (chemin.isEmpty() || !FCle.EstValide())
            return false;
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return false;
        const QByteArray tete = fichier.read(4);
        if (tete.size() != 4)
            return false;
        const Integer l = qFromLittleEndian<Integer>(tete.constData());
        if (l < 0 || Int64(l) > fichier.size() - 4)
            return false;
        const QByteArray sceau = fichier.read(l);
        const QByteArray definitions = fichier.readAll();
        if (sceau.size() != l)
            return false;
        const QByteArray base = ScellementCache::Decompresser(ScellementCache::Desceller(sceau, FCle), TailleMaxFluxReconstitue);

        auto* flux = new TMemoryStream;
        flux->WriteBuffer(base.constData(), base.size());
        flux->SetPosition(0);
        Ref<IFormatter> formateur(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), flux, true));

        const TypeClasseNetFormatter* classe = FFormats->ClasseLectureFlux(flux);
        if (!classe || !classe->Creer || !classe->SignatureFixe)
            return false;
        TNetDatabaseFormatter* lecteur = classe->Creer(flux, nullptr);
        Ref<IFormatter> gardeLecteur(lecteur);

        TMemoryStream fluxDefinitions;
        fluxDefinitions.WriteBuffer(definitions.constData(), definitions.size());
        fluxDefinitions.SetPosition(0);
        Ref<IFormatter> formateurDefinitions(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &fluxDefinitions));
        Ref<IGestionDefinitionsBlocsNetXi> blocs = NouveauRef<IGestionDefinitionsBlocsNetXi, TGestionDefinitionBlocsNetXi>();
        blocs->LireDefinitionsBlocs(formateurDefinitions.Get());

        FSquelette = ConstruireSquelette(
            lecteur, NouveauRef<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(TailleDecoupageCache, blocs));
        if (!FSquelette)
            return false;
        AEmpreintes = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*FSquelette);
        ASquelette = FSquelette.get();
        AFluxCache = formateur;
        return true;
    } catch (const Exception&) {
    } catch (const std::bad_alloc&) {
    }
    AEmpreintes.clear();
    ASquelette = nullptr;
    AFluxCache = nullptr;
    FSquelette.reset();
    return false;
}

QByteArray TGestionCacheNetBase::ReconstituerFluxComplet(const QByteArray& AFluxMinimal, const Ref<IFormatter>& AFluxCache,
                                                         TSqueletteNetFichier* ASquelette)
{
    if (!ASquelette || !AFluxCache)
        return {};
    try {
        return TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(AFluxMinimal, AFluxCache.Get(), *ASquelette);
    } catch (const Exception&) {
    } catch (const std::bad_alloc&) {
    }
    return {};
}

void TGestionCacheNetBase::EcrireCache(TNetBase* ANetBase, IProgression* AProgression)
{
    if (!ANetBase)
        return;
    // The identifier as the base has it now: the write below restores it.
    const QString chemin = NomFichierCache(ANetBase);
    if (chemin.isEmpty() || !FCle.EstValide())
        return;
    Ref<IGestionDefinitionsBlocsNetXi> blocs = NouveauRef<IGestionDefinitionsBlocsNetXi, TGestionDefinitionBlocsNetXi>();
    const Ref<IGestionDefinitionsBlocsNetXi> precedent = ANetBase->GestionDefinitionsBlocs();
    ANetBase->SetGestionDefinitionsBlocs(blocs);
    try {
        TMemoryStream flux;
        {
            Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &flux));
            Ref<IResultat> r = ANetBase->EcrireBase(f.Get(), 4 | 8);
            if (r && r->EstErreur())
                throw Exception(r->GetMessage());
        }
        ANetBase->SetGestionDefinitionsBlocs(precedent);
        if (!CreerDossierPrive(QFileInfo(chemin).absolutePath()))
            return;
        const QByteArray sceau = ScellementCache::Sceller(ScellementCache::Compresser(OctetsFlux(flux)), FCle);
        TMemoryStream fluxDefinitions;
        {
            Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &fluxDefinitions));
            blocs->EcrireDefinitionsBlocs(f.Get());
        }
        QByteArray l(4, '\0');
        qToLittleEndian<Integer>(Integer(sceau.size()), l.data());
        EcrireFichierPrive(chemin, {l, sceau, OctetsFlux(fluxDefinitions)});
    } catch (const Exception&) {
    } catch (const std::bad_alloc&) {
    }
    ANetBase->SetGestionDefinitionsBlocs(precedent);
}

void TGestionCacheNetBase::AttacherNetBase(TNetBase* ANetBase)
{
    if (!ANetBase || FBases.contains(ANetBase))
        return;
    ANetBase->AbonnerEvenements(TEvenementNetBase::De<&TGestionCacheNetBase::SurEvenement>(this));
    FBases.append(ANetBase);
}

void TGestionCacheNetBase::SurEvenement(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)
{
    try {
        if (AEvenement == TypeEvenementNetBase::evt_DestructionBase) {
            ANetBase->DesabonnerEvenements(TEvenementNetBase::De<&TGestionCacheNetBase::SurEvenement>(this));
            FBases.removeAll(ANetBase);
            return;
        }
        if (AEvenement != TypeEvenementNetBase::evt_ChargementBaseChange || ANetBase->EstChargee() ||
            VersionVide(ANetBase->VersionBase()))
            return;
        if (!FProgressions) {
            EcrireCache(ANetBase, nullptr);
            return;
        }
        Ref<IProgression> p = FProgressions->CreerProgression(RS_CacheNetBase::SEcritureCache.Texte(), {});
        if (p)
            p->Afficher();
        try {
            EcrireCache(ANetBase, p.Get());
        } catch (...) {
            if (p)
                p->Masquer();
            throw;
        }
        if (p)
            p->Masquer();
    } catch (const Exception&) {
    } catch (const std::bad_alloc&) {
    }
}
