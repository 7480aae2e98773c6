#include "netbase/fichier/FichierNetBase.h"

#include "netbase/base/ProgressionNetBase.h"

#include "core/serialization/Compresseur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RS_FichierNetBase {
CV_RESOURCESTRING(FichierNetBase, SErreurLecture, "TNetFichier.Lire : Erreur de lecture %s")
CV_RESOURCESTRING(FichierNetBase, SFormatInconnu, "TNetFichier.Lire : Format de fichier inconnu")
CV_RESOURCESTRING(FichierNetBase, SErreurLectureDonnees, "Erreur de lecture donnees")
CV_RESOURCESTRING(FichierNetBase, SErreurLectureCommandes, "%s : Erreur de lecture")
CV_RESOURCESTRING(FichierNetBase, SErreurEcriture, "TNetFichier.Ecrire : Erreur sur écriture %s")
CV_RESOURCESTRING(FichierNetBase, SAucuneClasseEcriture, "TNetFichier.Ecrire : Aucune classe d'écriture trouvée")
CV_RESOURCESTRING(FichierNetBase, SErreurEcritureDonnee, "%s : Erreur d'écriture")
CV_RESOURCESTRING(FichierNetBase, STailleEcrite, "Taille écrite non valide")
CV_RESOURCESTRING(FichierNetBase, SErreurFlush, "Erreur Flush")
CV_RESOURCESTRING(FichierNetBase, SFichierOuvertInvalide, "Fichier ouvert invalide")
CV_RESOURCESTRING(FichierNetBase, SReouverture, "RéOuverture fichier impossible")
CV_RESOURCESTRING(FichierNetBase, SCreationImpossible, "Impossible de créer le fichier %s")
CV_RESOURCESTRING(FichierNetBase, SInexistant, "Le fichier %s n'existe pas")
CV_RESOURCESTRING(FichierNetBase, SOuvertureImpossible, "Impossible d'ouvrir le fichier %s")
CV_RESOURCESTRING(FichierNetBase, SCopieImpossible, "Impossible de copier le fichier %s en %s")
CV_RESOURCESTRING(FichierNetBase, SEcritureCommandes, "TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s")
CV_RESOURCESTRING(FichierNetBase, SNonVerrouille, "Fichier %s non verrouillé")
} // namespace RS_FichierNetBase

namespace cv_fichiernetbase {

// Hands the file object a memory copy (or the source's own stream) for one
// read, and gives its physical file back afterwards.
class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture
{
    CV_CLASSE(TFournisseurFluxLecture, TObjetInterfacable)
    CV_INTERFACES(TFournisseurFluxLecture, IFournisseurFluxLecture)

    // 0: the file's own locked file copied; 1: the source's stream in
    // place; 2: the next length-prefixed block of the source.
    TFournisseurFluxLecture(Integer AGenre, IFormatter* ASource)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FGenre(AGenre), FSource(ASource)
    {
    }

    void Fournir(IFichierNetBase* AFichier) override
    {
        auto* fichier = dynamic_cast<TFichierNetBase*>(AFichier);
        TFichierReseau* nouveau = nullptr;
        if (FGenre == 1) {
            FSource->GetFlux()->SetPosition(0);
            nouveau = Nouveau<TFichierReseau>(FSource->GetFlux(), false);
        } else {
            auto* memoire = Nouveau<TMemoryStream>();
            nouveau = Nouveau<TFichierReseau>(memoire, true);
            if (FGenre == 0) {
                TFichierReseau* actuel = fichier->FichierReseau();
                if (!actuel) {
                    Liberer(nouveau);
                    LeverErreurNet<EExceptionLectureFichier>(Format(RS_FichierNetBase::SNonVerrouille.Texte(), {fichier->GetNomFichier()}));
                }
                TStream* flux = actuel->Flux();
                const Int64 taille = flux->Size();
                flux->SetPosition(0);
                memoire->SetSize(taille);
                if (taille > 0 && flux->Read(memoire->Memory(), taille) != taille) {
                    Liberer(nouveau);
                    LeverErreurNet<EExceptionLectureFichier>(Format(RS_FichierNetBase::SNonVerrouille.Texte(), {fichier->GetNomFichier()}));
                }
            } else {
                Integer n = 0;
                TStream* source = FSource->GetFlux();
                if (FSource->LireLongInt(n) != 4 || n < 0 || n > source->Size() - source->Position()) {
                    Liberer(nouveau);
                    LeverErreurNet<EExceptionLectureStream>(RS_FichierNetBase::STailleEcrite.Texte());
                }
                if (n > 0)
                    memoire->CopyFrom(source, n);
            }
            memoire->SetPosition(0);
        }
        FSauve = fichier->EchangerFichierReseau(nouveau);
    }

    void Restituer(IFichierNetBase* AFichier) override
    {
        auto* fichier = dynamic_cast<TFichierNetBase*>(AFichier);
        Liberer(fichier->EchangerFichierReseau(FSauve));
        FSauve = nullptr;
    }

private:
    Integer FGenre;
    IFormatter* FSource;
    TFichierReseau* FSauve = nullptr;
};

} // namespace cv_fichiernetbase

using namespace cv_fichiernetbase;

TFichierNetBase::TFichierNetBase(TNetBase* ANetBase, const QString& AExtension)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FNetBase(ANetBase), FExtension(AExtension)
{
    FListe = Nouveau<TListeNetFormatterClass>();
    FListeRef = Ref<IListeNetFormatterClass>(FListe);
}

TFichierNetBase::TFichierNetBase(TNetBase* ANetBase, const QString& AExtension, TListeNetFormatterClass* AListe)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FNetBase(ANetBase), FListe(AListe), FListeRef(AListe), FExtension(AExtension)
{
}

TFichierNetBase::~TFichierNetBase()
{
    for (TCustomNetDonnee* d : std::as_const(FNetDonnees))
        d->DesabonnerSuppression(TOnDeleteCustomNetDonnee::De<&TFichierNetBase::SurSuppressionNetDonnee>(this));
    Liberer(FFichier);
}

TFichierReseau* TFichierNetBase::EchangerFichierReseau(TFichierReseau* AFichier)
{
    TFichierReseau* ancien = FFichier;
    FFichier = AFichier;
    return ancien;
}

void TFichierNetBase::SetExtension(const QString& AExtension)
{
    FExtension = AExtension;
    if (!FNomFichier.isEmpty()) {
        const QFileInfo info(FNomFichier);
        FNomFichier = QDir(info.path()).filePath(info.completeBaseName() + FExtension);
    }
}

bool TFichierNetBase::SetNomFichier(const QString& ANom, bool APrendreExtension)
{
    if (ANom.isEmpty())
        return true;
    const QFileInfo info(ANom);
    if (APrendreExtension && !info.suffix().isEmpty())
        FExtension = u'.' + info.suffix();
    FNomFichier = QDir(info.path()).filePath(info.completeBaseName() + FExtension);
    return true;
}

bool TFichierNetBase::Existe()
{
    return !FNomFichier.isEmpty() && QFileInfo::exists(FNomFichier);
}

bool TFichierNetBase::Supprimer()
{
    if (!Existe())
        return true;
    return QFile::remove(FNomFichier);
}

Ref<IResultat> TFichierNetBase::Creer(TypeModeOuvertureFichier AMode)
{
    Fermer();
    try {
        FFichier = Nouveau<TFichierReseau>(FNomFichier, AMode, true, true, false);
    } catch (const Exception&) {
        return Erreur(Format(RS_FichierNetBase::SCreationImpossible.Texte(), {FNomFichier}));
    }
    return {};
}

Ref<IResultat> TFichierNetBase::Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer)
{
    if (FFichier)
        return {};
    if (!Existe())
        return Erreur(Format(RS_FichierNetBase::SInexistant.Texte(), {FNomFichier}));
    try {
        FFichier = Nouveau<TFichierReseau>(FNomFichier, AMode, false, false, AReessayer);
    } catch (const Exception&) {
        return Erreur(Format(RS_FichierNetBase::SOuvertureImpossible.Texte(), {FNomFichier}));
    }
    return {};
}

void TFichierNetBase::Fermer()
{
    Liberer(FFichier);
    FFichier = nullptr;
}

void TFichierNetBase::Flush()
{
    FCommandesEnAttente = false;
    if (FFichier && FFichier->EstSurDisque()) {
        try {
            FFichier->Flush();
        } catch (const Exception&) {
            LeverErreurNet<EExceptionEcritureFichierPhysique>(RS_FichierNetBase::SErreurFlush.Texte());
        }
    }
}

Int64 TFichierNetBase::Taille()
{
    if (FFichier)
        return FFichier->Flux()->Size();
    return QFileInfo(FNomFichier).size();
}

void TFichierNetBase::VerifierOuvert(bool AReouvrir)
{
    if (EstOuvert())
        return;
    if (!AReouvrir)
        LeverErreurNet<EExceptionEcritureFichier>(RS_FichierNetBase::SFichierOuvertInvalide.Texte());
    Fermer();
    Ref<IResultat> r = Ouvrir(FNetBase ? FNetBase->ModeObtenu() : TypeModeOuvertureFichier::GOF_LectureEcriture, false);
    if (r) {
        Ref<IResultat> parent;
        AjouterResultat(r.Get(), parent, RS_FichierNetBase::SReouverture.Texte());
        throw EExceptionEcritureFichier(parent.Get());
    }
}

Integer TFichierNetBase::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee)
{
    const qsizetype i = FNetDonnees.indexOf(ANetDonnee);
    if (i >= 0)
        return Integer(i);
    FNetDonnees.append(ANetDonnee);
    ANetDonnee->AbonnerSuppression(TOnDeleteCustomNetDonnee::De<&TFichierNetBase::SurSuppressionNetDonnee>(this));
    return Integer(FNetDonnees.size() - 1);
}

void TFichierNetBase::SurSuppressionNetDonnee(TCustomNetDonnee* ANetDonnee)
{
    FNetDonnees.removeAll(ANetDonnee);
}

bool TFichierNetBase::PermuterNetDonnees(const QString& ANom1, const QString& ANom2)
{
    qsizetype a = -1, b = -1;
    for (qsizetype i = 0; i < FNetDonnees.size(); ++i) {
        if (FNetDonnees.at(i)->Nom() == ANom1)
            a = i;
        if (FNetDonnees.at(i)->Nom() == ANom2)
            b = i;
    }
    if (a < 0 || b < 0)
        return false;
    FNetDonnees.swapItemsAt(a, b);
    return true;
}

void TFichierNetBase::SetEnvoiPartiel(bool AValeur)
{
    if (AValeur == FEnvoiPartiel)
        return;
    FEnvoiPartiel = AValeur;
    for (TCustomNetDonnee* d : std::as_const(FNetDonnees))
        d->SetEnvoiPartiel(AValeur);
}

Ref<IResultat> TFichierNetBase::LireParametres(TNetDatabaseFormatter* AFormateur, Int64 ATaille)
{
    // Nothing is known of the settings here: they are passed over.
    AFormateur->GetFlux()->Seek(ATaille, TSeekOrigin::soCurrent);
    return {};
}

Ref<IResultat> TFichierNetBase::Lire(QStringList* AListe, IProgression* AProgression)
{
    const QString titre = Format(RS_FichierNetBase::SErreurLecture.Texte(), {FNomFichier});
    Ref<IResultat> resultat;
    if (!FFichier)
        LeverErreurNet<EExceptionFormatFichierInconnu>(RS_FichierNetBase::SFormatInconnu.Texte());
    TStream* flux = FFichier->Flux();
    const TypeClasseNetFormatter* classe = FListe->ClasseLectureFlux(flux);
    if (!classe) {
        AjouterResultat(Erreur(RS_FichierNetBase::SFormatInconnu.Texte()).Get(), resultat, titre);
        throw EExceptionFormatFichierInconnu(resultat.Get());
    }
    if (FNetBase && FNetBase->EtatDefini(EtatNetBase::LectureStream))
        FNetBase->SetProduitFormat(classe->Produit);
    Ref<IFormatter> tenu(classe->Creer(flux, this));
    auto* lecteur = static_cast<TNetDatabaseFormatter*>(ObjetDe(tenu.Get()));
    if (FNetBase)
        lecteur->SetContexte(FNetBase->ContexteSerialisation());
    flux->SetPosition(0);
    try {
        AjouterResultat(lecteur->LireEntete().Get(), resultat, titre);
        if (FNetBase)
            FNetBase->DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresBase);
        // A received stream brings its own count of sections.
        if (FNetBase && FNetBase->EtatDefini(EtatNetBase::LectureStream))
            ProgressionNetBase::Maximum(AProgression, FNetBase->NombreNetDonnees() + 1);

        Ref<IResultat> donnees;
        const QString titreDonnees = RS_FichierNetBase::SErreurLectureDonnees.Texte();
        auto attacher = [&](IResultat* r, const QString& t) {
            Ref<IResultat> parent;
            AjouterResultat(r, parent, t);
            AjouterResultat(parent.Get(), resultat, titre);
        };
        try {
            while (lecteur->SectionDonneeSuivante()) {
                TCustomNetDonnee* donnee = nullptr;
                AjouterResultat(lecteur->LireNetDonnee(donnee).Get(), donnees, titreDonnees);
                if (donnee && AListe && !donnee->TexteApresLecture().isEmpty())
                    AListe->append(donnee->TexteApresLecture());
                ProgressionNetBase::Pas(AProgression);
            }
        } catch (const EExceptionAbandonLecture& E) {
            attacher(E.FResultat.Get(), titreDonnees);
            throw;
        }
        if (donnees)
            AjouterResultat(donnees.Get(), resultat, titre);

        const QString titreCommandes = Format(RS_FichierNetBase::SErreurLectureCommandes.Texte(), {FNomFichier});
        bool premiere = true;
        while (lecteur->SectionCommandeSuivante()) {
            // Commands are never replayed on a base being converted.
            if (premiere && FNetBase && ComparerVersionsTroisNumeros(lecteur->VersionLue(), FNetBase->GetVersionApplication()) < 0)
                throw EExceptionLectureCommandesSurConversion(nullptr);
            premiere = false;
            if (FNetBase)
                FNetBase->DefinirEtat(EtatNetBase::ReecritureComplete);
            TypeSectionCommande section;
            Ref<IResultat> r = lecteur->LireCommande(section);
            if (section.Tronquee) {
                attacher(r.Get(), titreCommandes);
                break;
            }
            ExecuterCommande(section.Flux);
        }
        // Bytes left after the last section are an append cut short before
        // its marker was whole.
        if (flux->Position() < flux->Size() && lecteur->GestionEnteteNetBase()) {
            if (FNetBase)
                FNetBase->DefinirEtat(EtatNetBase::ReecritureComplete);
            TypeSectionCommande section;
            flux->Seek(0, TSeekOrigin::soEnd);
            attacher(Erreur(Format(QStringLiteral("%s : section de commandes incomplète en fin de fichier, ignorée"), {FNomFichier})).Get(),
                     titreCommandes);
        }
    } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
        throw;
    } catch (const EExceptionLectureCommandesSurConversion&) {
        throw;
    } catch (const EExceptionAbandonLecture&) {
        throw;
    } catch (const EExceptionFichierManquant&) {
        throw;
    } catch (const EExceptionNet& E) {
        AjouterResultat(E.FResultat.Get(), resultat, titre);
        throw EExceptionLectureFichier(resultat.Get());
    } catch (const Exception& E) {
        AjouterResultat(Erreur(E.Message()).Get(), resultat, titre);
        throw EExceptionLectureFichier(resultat.Get());
    }
    return resultat;
}

QByteArray TFichierNetBase::Image(IProgression* AProgression)
{
    TMemoryStream memoire;
    const TypeClasseNetFormatter& classe = FListe->ClasseEcriture();
    Ref<IFormatter> tenu(classe.Creer(&memoire, this));
    auto* ecrivain = static_cast<TNetDatabaseFormatter*>(ObjetDe(tenu.Get()));
    if (FNetBase)
        ecrivain->SetContexte(FNetBase->ContexteSerialisation());
    const QString titre = Format(RS_FichierNetBase::SErreurEcriture.Texte(), {FNomFichier});
    Ref<IResultat> resultat;
    AjouterResultat(ecrivain->EcrireEntete().Get(), resultat, titre);
    const QString titreDonnee = Format(RS_FichierNetBase::SErreurEcritureDonnee.Texte(), {FNomFichier});
    for (TCustomNetDonnee* d : std::as_const(FNetDonnees)) {
        AjouterResultat(ecrivain->EcrireNetDonnee(d).Get(), resultat, titreDonnee);
        ProgressionNetBase::Pas(AProgression);
    }
    if (resultat)
        FImageResultat = resultat;
    return QByteArray(static_cast<const char*>(memoire.Memory()), memoire.Size());
}

Ref<IResultat> TFichierNetBase::Ecrire(IFormatter* ACible, bool AAvecTaille, IProgression* AProgression, bool AReessayer)
{
    const QString titre = Format(RS_FichierNetBase::SErreurEcriture.Texte(), {FNomFichier});
    // A second attempt builds the image again: its steps start where the first one's did.
    const Integer depart = AProgression ? AProgression->GetValeur() : 0;
    try {
        if (!ACible)
            VerifierOuvert(true);
        FImageResultat = nullptr;
        const QByteArray image = Image(AProgression);
        Ref<IResultat> resultat = FImageResultat;
        FImageResultat = nullptr;
        try {
            if (ACible) {
                if (AAvecTaille && ACible->EcrireLongInt(Integer(image.size())) != 4)
                    throw EWriteError();
                if (!image.isEmpty())
                    ACible->GetFlux()->WriteBuffer(image.constData(), image.size());
            } else {
                FFichier->Remplacer(image.constData(), image.size());
                FCommandesEnAttente = false;
            }
        } catch (const Exception& E) {
            LeverErreurNet<EExceptionEcritureFichierPhysique>(E.Message().isEmpty() ? RS_FichierNetBase::STailleEcrite.Texte()
                                                                                    : E.Message());
        }
        return resultat;
    } catch (const EExceptionEcritureFichierPhysique& E) {
        if (AReessayer && !ACible) {
            Fermer();
            ProgressionNetBase::Position(AProgression, depart);
            return Ecrire(ACible, AAvecTaille, AProgression, false);
        }
        throw;
    } catch (const EExceptionEcritureFichier&) {
        throw;
    } catch (const EExceptionNet& E) {
        Ref<IResultat> resultat;
        AjouterResultat(E.FResultat.Get(), resultat, titre);
        throw EExceptionEcritureFichier(resultat.Get());
    } catch (const Exception& E) {
        Ref<IResultat> resultat;
        AjouterResultat(Erreur(E.Message()).Get(), resultat, titre);
        throw EExceptionEcritureFichier(resultat.Get());
    }
}

void TFichierNetBase::EcrireCommandes(const QList<TypeCommandeSerialisee>& ACommandes)
{
    if (!FFichier)
        LeverErreurNet<EExceptionEcritureFichier>(Format(RS_FichierNetBase::SEcritureCommandes.Texte(), {FNomFichier}));
    QByteArray bloc;
    for (const TypeCommandeSerialisee& c : ACommandes)
        if (c.Actions.Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier))
            bloc.append(reinterpret_cast<const char*>(c.Flux.constData()), c.Flux.size());
    try {
        TStream* flux = FFichier->Flux();
        flux->Seek(0, TSeekOrigin::soEnd);
        if (!bloc.isEmpty() && flux->Write(bloc.constData(), bloc.size()) != bloc.size())
            LeverErreurNet<EExceptionEcritureFichier>(RS_FichierNetBase::STailleEcrite.Texte());
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception& E) {
        LeverErreurNet<EExceptionEcritureFichier>(E.Message());
    }
    FCommandesEnAttente = true;
}

Ref<IResultat> TFichierNetBase::Copier(const QString& ADestination, bool ADepuisDisque)
{
    const Ref<IResultat> erreur = Erreur(Format(RS_FichierNetBase::SCopieImpossible.Texte(), {FNomFichier, ADestination}));
    try {
        QByteArray octets;
        if (ADepuisDisque && Existe()) {
            QFile f(FNomFichier);
            if (!f.open(QIODevice::ReadOnly))
                return erreur;
            octets = f.readAll();
        } else if (!ADepuisDisque && FFichier) {
            TStream* flux = FFichier->Flux();
            const Int64 position = flux->Position();
            octets.resize(flux->Size());
            flux->SetPosition(0);
            if (!octets.isEmpty())
                flux->ReadBuffer(octets.data(), octets.size());
            flux->SetPosition(position);
        } else {
            return erreur;
        }
        TFichierReseau::EcrireFichierAtomique(ADestination, octets.constData(), octets.size());
    } catch (const Exception&) {
        return erreur;
    }
    return {};
}

void TFichierNetBase::EcrireDans(IFormatter* AFormateur, bool AAvecTaille)
{
    const bool ouvert = FFichier != nullptr;
    if (!ouvert)
        FFichier = Nouveau<TFichierReseau>(FNomFichier, TypeModeOuvertureFichier::GOF_LectureSeule, false, false, false);
    try {
        TStream* flux = FFichier->Flux();
        const Int64 taille = flux->Size();
        QByteArray octets(taille, Qt::Uninitialized);
        flux->SetPosition(0);
        if (taille > 0)
            flux->ReadBuffer(octets.data(), taille);
        if (AAvecTaille && AFormateur->EcrireLongInt(Integer(taille)) != 4)
            throw EWriteError();
        if (taille > 0)
            AFormateur->GetFlux()->WriteBuffer(octets.constData(), taille);
    } catch (...) {
        if (!ouvert)
            Fermer();
        throw;
    }
    if (!ouvert)
        Fermer();
}

Ref<IResultat> TFichierNetBase::LireEnteteEtParametres()
{
    if (!FFichier)
        LeverErreurNet<EExceptionFormatFichierInconnu>(RS_FichierNetBase::SFormatInconnu.Texte());
    TMemoryStream copie;
    TStream* flux = FFichier->Flux();
    const Int64 taille = flux->Size();
    copie.SetSize(taille);
    flux->SetPosition(0);
    if (taille > 0)
        flux->ReadBuffer(copie.Memory(), taille);
    const TypeClasseNetFormatter* classe = FListe->ClasseLectureFlux(&copie);
    if (!classe)
        LeverErreurNet<EExceptionFormatFichierInconnu>(RS_FichierNetBase::SFormatInconnu.Texte());
    Ref<IFormatter> tenu(classe->Creer(&copie, this));
    return static_cast<TNetDatabaseFormatter*>(ObjetDe(tenu.Get()))->LireEntete();
}

bool TFichierNetBase::AjouterAArchive(TCompresseurZip* AZipper)
{
    const bool existe = Existe();
    // The stream of the open file, not the disk: the base stays held while
    // it is archived.
    if (existe && EstOuvert())
        AZipper->AjouterFichierDepuisStream(FNomFichier, FFichier->Flux(), true);
    return existe;
}

Ref<IFournisseurFluxLecture> TFichierNetBase::CreerFournisseurFichiersVerrouilles()
{
    return NouveauRef<IFournisseurFluxLecture, TFournisseurFluxLecture>(0, nullptr);
}

Ref<IFournisseurFluxLecture> TFichierNetBase::CreerFournisseurFlux(IFormatter* ASource, bool AAgglomere)
{
    return NouveauRef<IFournisseurFluxLecture, TFournisseurFluxLecture>(AAgglomere ? 2 : 1, ASource);
}

void InitialiserUnite_FichierNetBase() {}
