#include "transport/invocation/Interlocuteurs.h"

#include "core/serialization/FormateurBinaire.h"

#include "core/object/DictionnaireExtensions.h"

#include <QtEndian>

namespace {

QByteArray OctetsDe(TCustomMemoryStream& AFlux)
{
    return QByteArray(static_cast<const char*>(AFlux.Memory()), qsizetype(AFlux.Size()));
}

Ref<IBinaryFormatter> FormateurBinaire(TStream* AFlux, const Ref<IContexteSerialisation>& AContexte)
{
    Ref<IBinaryFormatter> formateur = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), AFlux);
    formateur->SetContexte(AContexte);
    return formateur;
}

bool Meme(const IInterface* A, const IInterface* B)
{
    return A == B;
}

template <class I, class J>
bool Meme(const Ref<I>& A, const Ref<J>& B)
{
    return A.Identite() == B.Identite();
}

bool AvecArretServeur(const std::exception& AException)
{
    auto* interface = dynamic_cast<IInterface*>(const_cast<std::exception*>(&AException));
    return interface && Supports<IArretServeurNecessaire>(interface);
}

} // namespace

// ---------------------------------------------------------------------------
// Byte layouts

QByteArray EcrireInfoRoutage(const TypeInfoInterlocuteursConnectesPortableEtDeclarant& AInfo)
{
    TMemoryStream flux;
    {
        Ref<IBinaryFormatter> f = FormateurBinaire(&flux, nullptr);
        f->EcrireEntier(1);
        f->EcrireGUID(AInfo.IdInterlocuteurDeclarant);
        f->EcrireEntier(Integer(AInfo.InfoConnectes.size()));
        for (const TypeInfoInterlocuteurConnectePortable& e : AInfo.InfoConnectes) {
            f->EcrireGUID(e.Identifiant);
            f->EcrireGUID(e.IdCible);
            f->EcrireGUID(e.IdInterlocuteurOrig);
            f->EcrireGUID(e.IdInterlocuteurDeclarant);
            f->EcrireEntier(e.Fonctions);
            f->EcrireString(e.ChaineConnexion);
            f->EcrireGUID(e.IdIsolation);
        }
    }
    return OctetsDe(flux);
}

TypeInfoInterlocuteursConnectesPortableEtDeclarant LireInfoRoutage(const QByteArray& ADonnees)
{
    TypeInfoInterlocuteursConnectesPortableEtDeclarant info;
    try {
        TMemoryStream flux;
        if (!ADonnees.isEmpty())
            flux.WriteBuffer(ADonnees.constData(), ADonnees.size());
        flux.SetPosition(0);
        Ref<IBinaryFormatter> f = FormateurBinaire(&flux, nullptr);
        Integer version = 0;
        f->LireEntier(version);
        if (version != 1)
            throw EExceptionMauvaisFormatInfoRoutage(RS_Interlocuteurs::SInfoRoutageIncorrecte);
        f->LireGUID(info.IdInterlocuteurDeclarant);
        Integer nombre = 0;
        f->LireEntier(nombre);
        // Each entry takes at least its five GUIDs, its functions and its
        // string's count: a count the remaining bytes cannot hold is refused
        // before anything is allocated.
        const Int64 reste = flux.Size() - flux.Position();
        if (nombre < 0 || Int64(nombre) * TailleMinEntreeRoutage > reste)
            throw EExceptionMauvaisFormatInfoRoutage(RS_Interlocuteurs::SInfoRoutageIncorrecte);
        info.InfoConnectes.reserve(nombre);
        for (Integer i = 0; i < nombre; ++i) {
            TypeInfoInterlocuteurConnectePortable e;
            f->LireGUID(e.Identifiant);
            f->LireGUID(e.IdCible);
            f->LireGUID(e.IdInterlocuteurOrig);
            f->LireGUID(e.IdInterlocuteurDeclarant);
            f->LireEntier(e.Fonctions);
            f->LireString(e.ChaineConnexion);
            f->LireGUID(e.IdIsolation);
            info.InfoConnectes.append(e);
        }
    } catch (const EExceptionMauvaisFormatInfoRoutage&) {
        throw;
    } catch (const Exception&) {
        throw EExceptionMauvaisFormatInfoRoutage(RS_Interlocuteurs::SInfoRoutageIncorrecte);
    }
    return info;
}

QByteArray EcrireDonneesRequete(const TGUID& AGuidService, Cardinal AIndiceMethode, const QByteArray& AParametres,
                                const QByteArray& ADonneesAnnexes)
{
    QByteArray donnees;
    donnees.reserve(TailleEnteteRequete + AParametres.size() + ADonneesAnnexes.size());
    const auto guid = AGuidService.Octets();
    donnees.append(reinterpret_cast<const char*>(guid.data()), qsizetype(guid.size()));
    auto ajouter32 = [&](quint32 AValeur) {
        const quint32 le = qToLittleEndian(AValeur);
        donnees.append(reinterpret_cast<const char*>(&le), 4);
    };
    ajouter32(AIndiceMethode);
    ajouter32(quint32(AParametres.size()));
    ajouter32(quint32(ADonneesAnnexes.size()));
    donnees.append(AParametres);
    donnees.append(ADonneesAnnexes);
    return donnees;
}

QByteArray EcrireDonneesReponse(Byte AStatut, const QByteArray& AOctets)
{
    QByteArray donnees;
    donnees.reserve(5 + AOctets.size());
    donnees.append(char(AStatut));
    const quint32 le = qToLittleEndian(quint32(AOctets.size()));
    donnees.append(reinterpret_cast<const char*>(&le), 4);
    donnees.append(AOctets);
    return donnees;
}

// ---------------------------------------------------------------------------
// TInterlocuteur

TInterlocuteur::TInterlocuteur(Integer AFonctions, const Ref<IInterface>& AConnecteur, bool AIsolation, const TGUID& AIdIsolation,
                               bool AEstImage, TypeClasseFormatSerialisation AFormat)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FFonctions(AFonctions),
      FConnecteur(Supports<IConnecteurInterlocuteur>(AConnecteur)),
      FEstImage(AEstImage),
      FIsolation(AIsolation),
      FIdIsolation(AIdIsolation),
      FFormat(AFormat ? AFormat : TFSTout::Format()),
      FListeProxies(Nouveau<TListeProxiesServicesInvocables>()),
      FGestionMulti(Nouveau<TGestionnaireInvocateursMultiplesCS>()),
      FIdentifiant(TGUID::Nouveau()),
      FEtatProxies(AEstImage ? 0 : 2),
      FContexte(NouveauRef<IContexteSerialisation, TContexteSerialisation>()),
      FAbonnes(TInvocateurMultiple::CreerPourType<Ref<IAbonneInterlocuteur>>())
{
    FIdOrig = FIdentifiant;
}

void TInterlocuteur::AfterConstruction()
{
    inherited::AfterConstruction();
    // Connecting takes references on the object: only once it is built.
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    SetConnecte(true);
}

TInterlocuteur::~TInterlocuteur()
{
    FRoutes.clear();
    FEchanges.clear();
    FInterlocuteurs.clear();
    FInterlocuteursPrecedents.clear();
    Liberer(FGestionMulti);
    FListeProxies->Vider();
    Liberer(FListeProxies);
}

Integer TInterlocuteur::ChercherRoute(const TGUID& AIdentifiant) const
{
    for (qsizetype i = 0; i < FRoutes.size(); ++i)
        if (FRoutes.at(i).Identifiant == AIdentifiant)
            return Integer(i);
    return -1;
}

void TInterlocuteur::LeverRoutage(const TChaineRessource& AMessage, const TGUID& AId, Integer AGenre) const
{
    if (AGenre & GenreMessage::RecueDUnPair)
        throw ERoutageImpossibleSilencieux(AMessage, {AId.ToString()});
    throw ERoutageImpossible(AMessage, {AId.ToString()});
}

// ---------------------------------------------------------------------------
// Receiving

void TInterlocuteur::Transmettre(const Ref<IIntermediaire>& AEmetteur, const TGUID& ASource, const TGUID& ADestination,
                                 Cardinal ANumero, Integer AGenre, const QByteArray& ADonnees)
{
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    if (AGenre & GenreMessage::Annonce) {
        TraiterAnnonce(AEmetteur, ADonnees);
    } else if (AGenre & GenreMessage::Retrait) {
        TraiterRetrait(ADonnees);
    } else if (AGenre & GenreMessage::Sonde) {
        TraiterSonde(AEmetteur, ASource, ADestination, AGenre);
    } else if (AGenre & GenreMessage::Requete) {
        const qsizetype taille = ADonnees.size();
        if (taille < TailleEnteteRequete)
            throw EExceptionSerialisable(RS_Interlocuteurs::SRequeteIncorrecte);
        const auto* octets = reinterpret_cast<const uchar*>(ADonnees.constData());
        const TGUID service = TGUID::DepuisOctets(octets);
        const quint32 indice = qFromLittleEndian<quint32>(octets + 16);
        const quint64 p = qFromLittleEndian<quint32>(octets + 20);
        const quint64 a = qFromLittleEndian<quint32>(octets + 24);
        if (quint64(taille) != TailleEnteteRequete + p + a)
            throw EExceptionSerialisable(RS_Interlocuteurs::SRequeteIncorrecte);
        const QByteArray parametres = ADonnees.mid(TailleEnteteRequete, qsizetype(p));
        const QByteArray annexes = ADonnees.mid(TailleEnteteRequete + qsizetype(p), qsizetype(a));
        try {
            EnvoyerRequete(ASource, ADestination, ANumero, (AGenre & ~GenreMessage::Requete) | GenreMessage::RecueDUnPair, service,
                           indice, parametres, annexes);
        } catch (const ERoutageImpossible& e) {
            AEmetteur->Transmettre(Moi(), ADestination, ASource, ANumero, (AGenre & ~GenreMessage::Requete) | GenreMessage::Reponse,
                                   EcrireDonneesReponse(1, SerialiserException(e)));
        }
    } else if (AGenre & GenreMessage::Reponse) {
        const qsizetype taille = ADonnees.size();
        if (taille < 5)
            throw EExceptionSerialisable(RS_Interlocuteurs::SReponseIncorrecte);
        const auto* octets = reinterpret_cast<const uchar*>(ADonnees.constData());
        const quint64 l = qFromLittleEndian<quint32>(octets + 1);
        if (quint64(taille) != 5 + l)
            throw EExceptionSerialisable(RS_Interlocuteurs::SReponseIncorrecte);
        EnvoyerReponse(ASource, ADestination, ANumero, AGenre & ~GenreMessage::Reponse, Byte(octets[0]), ADonnees.mid(5));
    } else {
        throw EExceptionSerialisable(RS_Interlocuteurs::SRequeteIncorrecte);
    }
}

// ---------------------------------------------------------------------------
// Requests and answers

void TInterlocuteur::EnvoyerRequete(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                                    const TGUID& AGuidService, Cardinal AIndiceMethode, const QByteArray& AParametres,
                                    const QByteArray& ADonneesAnnexes)
{
    if (FRoutes.isEmpty())
        throw Exception(RS_Interlocuteurs::SCanalFerme);
    if (ANumero != 0 && ChercherRoute(ASource) < 0)
        LeverRoutage(RS_Interlocuteurs::SRoutageDepuis, ASource, AGenre);
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    bool avecReponse = false;
    Byte statut = 0;
    QByteArray donnees;
    try {
        const Integer indiceRoute = ChercherRoute(ADestination);
        if (indiceRoute < 0)
            LeverRoutage(RS_Interlocuteurs::SRoutageVers, ADestination, AGenre);
        const Ref<IIntermediaire> intermediaire = FRoutes.at(indiceRoute).Info.Intermediaire;
        if (intermediaire) {
            if (const Ref<IInterlocuteur> local = Supports<IInterlocuteur>(intermediaire))
                local->EnvoyerRequete(ASource, ADestination, ANumero, AGenre, AGuidService, AIndiceMethode, AParametres,
                                      ADonneesAnnexes);
            else
                intermediaire->Transmettre(Moi(), ASource, ADestination, ANumero, AGenre | GenreMessage::Requete,
                                           EcrireDonneesRequete(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes));
            return;
        }
        if (ADestination != FIdentifiant)
            throw ERoutageImpossible(RS_Interlocuteurs::SRoutageVers, {ADestination.ToString()});
        const TGUID appelant = FIdAppelant;
        const Cardinal numero = FNumeroEnCours;
        struct TRestaurer
        {
            TInterlocuteur* I;
            TGUID Appelant;
            Cardinal Numero;
            ~TRestaurer()
            {
                I->FIdAppelant = Appelant;
                I->FNumeroEnCours = Numero;
            }
        } restaurer{this, appelant, numero};
        FIdAppelant = ASource;
        FNumeroEnCours = ANumero;
        if (!(AGenre & GenreMessage::Multidiffusion)) {
            avecReponse = ANumero != 0;
            donnees = FListeProxies->InvoquerService(AGuidService, Integer(AIndiceMethode), AParametres, ADonneesAnnexes,
                                                     FContexte, Cardinal(AGenre));
        } else if (FEtatProxies == 2) {
            FGestionMulti->InvoquerService(AGuidService, Integer(AIndiceMethode), AParametres, ADonneesAnnexes, FContexte, AGenre);
        }
    } catch (const std::exception& e) {
        if (AvecArretServeur(e))
            throw;
        if (ANumero == 0)
            return;
        avecReponse = true;
        statut = 1;
        donnees = SerialiserException(e);
    }
    if (avecReponse)
        EnvoyerReponse(ADestination, ASource, ANumero, AGenre, statut, donnees);
}

void TInterlocuteur::EnvoyerReponse(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                                    Byte AStatut, const QByteArray& ADonnees)
{
    if (FRoutes.isEmpty())
        throw Exception(RS_Interlocuteurs::SCanalFerme);
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    try {
        const Integer indiceRoute = ChercherRoute(ADestination);
        if (indiceRoute < 0)
            throw ERoutageImpossibleSilencieux(RS_Interlocuteurs::SRoutageVers, {ADestination.ToString()});
        const Ref<IIntermediaire> intermediaire = FRoutes.at(indiceRoute).Info.Intermediaire;
        if (intermediaire) {
            if (const Ref<IInterlocuteur> local = Supports<IInterlocuteur>(intermediaire))
                local->EnvoyerReponse(ASource, ADestination, ANumero, AGenre, AStatut, ADonnees);
            else
                intermediaire->Transmettre(Moi(), ASource, ADestination, ANumero, AGenre | GenreMessage::Reponse,
                                           EcrireDonneesReponse(AStatut, ADonnees));
            return;
        }
        if (ADestination != FIdentifiant)
            throw ERoutageImpossible(RS_Interlocuteurs::SRoutageVers, {ADestination.ToString()});
        if (AGenre & GenreMessage::Reflechie) {
            EnvoyerReponse(ADestination, ASource, ANumero, AGenre & ~GenreMessage::Reflechie, AStatut, ADonnees);
            return;
        }
        if (const Ref<IGestEchangeInterlocuteurs> attente = FEchanges.value(ANumero))
            attente->SurReponse(AStatut, ADonnees);
    } catch (...) {
        // An answer that cannot be routed is lost without a word.
    }
}

void TInterlocuteur::InterrompreEchange(const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                                        const QString& AMessage)
{
    const EInterruptionAttenteReponse interruption(AMessage);
    EnvoyerReponse(ASource, ADestination, ANumero, AGenre | GenreMessage::Reflechie, 1, SerialiserException(interruption));
}

QByteArray TInterlocuteur::SerialiserException(const std::exception& AException)
{
    TMemoryStream flux;
    {
        Ref<IBinaryFormatter> f = FormateurBinaire(&flux, FContexte);
        EcrireException(f.Get(), AException);
    }
    return OctetsDe(flux);
}

Exception* TInterlocuteur::DeserialiserException(const QByteArray& ADonnees)
{
    TMemoryStream flux;
    if (!ADonnees.isEmpty())
        flux.WriteBuffer(ADonnees.constData(), ADonnees.size());
    flux.SetPosition(0);
    Ref<IBinaryFormatter> f = FormateurBinaire(&flux, ContexteLectureExceptions(FContexte));
    Exception* exception = LireException(f.Get());
    if (!exception)
        throw EReadError();
    return exception;
}

Cardinal TInterlocuteur::NouveauNumeroEchange()
{
    if (FDernierNumero >= 2147483647u)
        FDernierNumero = 0;
    return ++FDernierNumero;
}

void TInterlocuteur::AjouterEchange(Cardinal ANumero, const Ref<IGestEchangeInterlocuteurs>& AGestionnaire)
{
    if (FEchanges.contains(ANumero))
        throw EListError(RS_SysConst::SDuplicateItem);
    FEchanges.insert(ANumero, AGestionnaire);
}

// ---------------------------------------------------------------------------
// Routes

TypeInfoInterlocuteursConnectes TInterlocuteur::InterlocuteursConnectes(const Ref<IIntermediaire>& AFiltre)
{
    TypeInfoInterlocuteursConnectes resultat;
    for (const TRoute& r : std::as_const(FRoutes))
        resultat.append({r.Identifiant, r.Info.Cible, r.Info.IdIsolation});
    if (!FIsolation || !AFiltre)
        return resultat;
    QList<TGUID> isolations;
    for (const TRoute& r : std::as_const(FRoutes))
        if (Meme(r.Info.Intermediaire, AFiltre)) {
            if (r.Info.IdIsolation.EstVide())
                return resultat;
            isolations.append(r.Info.IdIsolation);
        }
    TypeInfoInterlocuteursConnectes filtre;
    for (const TypeInfoInterlocuteurConnecte& e : std::as_const(resultat))
        if (e.IdIsolation.EstVide() || e.IdIsolation == FIdIsolation || isolations.contains(e.IdIsolation))
            filtre.append(e);
    return filtre;
}

QList<TInterlocuteur::TAutreIntermediaire> TInterlocuteur::AutresIntermediaires(const Ref<IIntermediaire>& AExclu) const
{
    QList<TAutreIntermediaire> autres;
    for (const TRoute& r : FRoutes) {
        const Ref<IIntermediaire>& y = r.Info.Intermediaire;
        if (!y || (AExclu && Meme(y, AExclu)))
            continue;
        qsizetype i = 0;
        while (i < autres.size() && !Meme(autres.at(i).Intermediaire, y))
            ++i;
        if (i == autres.size())
            autres.append({y, !FIsolation, {}});
        TAutreIntermediaire& autre = autres[i];
        if (r.Info.IdIsolation.EstVide())
            autre.SansFiltre = true;
        else if (!autre.Isolations.contains(r.Info.IdIsolation))
            autre.Isolations.append(r.Info.IdIsolation);
    }
    return autres;
}

bool TInterlocuteur::PasseFiltre(const TAutreIntermediaire& AAutre, const TGUID& AIsolation) const
{
    return AAutre.SansFiltre || AIsolation.EstVide() || AIsolation == FIdIsolation || AAutre.Isolations.contains(AIsolation);
}

TypeInfoInterlocuteursConnectesPortable TInterlocuteur::Portables(const TypeInfoInterlocuteursConnectes& AListe) const
{
    TypeInfoInterlocuteursConnectesPortable resultat;
    for (const TypeInfoInterlocuteurConnecte& e : AListe) {
        TypeInfoInterlocuteurConnectePortable p;
        p.Identifiant = e.Identifiant;
        if (e.Cible) {
            p.IdCible = e.Cible->GetIdentifiant();
            p.IdInterlocuteurOrig = e.Cible->GetIdInterlocuteurOrig();
            p.IdInterlocuteurDeclarant = e.Cible->GetIdInterlocuteurDeclarant();
            p.Fonctions = e.Cible->GetFonctions();
            p.ChaineConnexion = e.Cible->GetChaineConnexion();
        }
        p.IdIsolation = e.IdIsolation;
        resultat.append(p);
    }
    return resultat;
}

QByteArray TInterlocuteur::DonneesRoutage(const TypeInfoInterlocuteursConnectes& AListe) const
{
    return EcrireInfoRoutage({FIdentifiant, Portables(AListe)});
}

void TInterlocuteur::AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AListe,
                                                    const Ref<IIntermediaire>& AIntermediaire, bool ARefuserSiPresent)
{
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    const QList<TAutreIntermediaire> autres = AutresIntermediaires(AIntermediaire);
    TypeInfoInterlocuteursConnectes ajoutes;
    for (const TypeInfoInterlocuteurConnecte& e : AListe) {
        const Integer i = ChercherRoute(e.Identifiant);
        if (i < 0) {
            FRoutes.append({e.Identifiant, {e.Cible, e.IdIsolation, AIntermediaire}});
            ajoutes.append(e);
            continue;
        }
        const Ref<IIntermediaire> existant = FRoutes.at(i).Info.Intermediaire;
        if (ARefuserSiPresent && existant && !Meme(existant, AIntermediaire)) {
            existant->Transmettre(Moi(), FIdentifiant, e.Identifiant, 0, GenreMessage::Sonde | GenreMessage::Routage, QByteArray());
            throw ERoutageImpossibleSilencieux(RS_Interlocuteurs::SCanalPrecedentOuvert);
        }
    }
    if (ajoutes.isEmpty())
        return;
    try {
        RecalculerListes();
        for (const TAutreIntermediaire& y : autres) {
            TypeInfoInterlocuteursConnectes gardes;
            for (const TypeInfoInterlocuteurConnecte& e : std::as_const(ajoutes))
                if (PasseFiltre(y, e.IdIsolation))
                    gardes.append(e);
            if (gardes.isEmpty())
                continue;
            if (const Ref<IInterlocuteur> local = Supports<IInterlocuteur>(y.Intermediaire))
                local->AjouterInterlocuteursConnectes(gardes, Moi(), false);
            else
                y.Intermediaire->Transmettre(Moi(), FIdentifiant, IdDestinationRoutage, 0,
                                             GenreMessage::Annonce | GenreMessage::Routage, DonneesRoutage(gardes));
        }
        Notifier();
    } catch (...) {
        SupprimerInterlocuteursConnectes(ajoutes, AIntermediaire);
        throw;
    }
}

void TInterlocuteur::SupprimerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AListe,
                                                      const Ref<IIntermediaire>& AIntermediaire)
{
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    const QList<TAutreIntermediaire> autres = AutresIntermediaires(AIntermediaire);
    TypeInfoInterlocuteursConnectes retires;
    for (qsizetype i = FRoutes.size() - 1; i >= 0; --i) {
        const TRoute r = FRoutes.at(i);
        if (r.Info.Cible && !Meme(r.Info.Cible.Identite(), static_cast<IInterface*>(static_cast<IInterlocuteur*>(this))) &&
            !r.Info.Cible->GetConnecte()) {
            retires.prepend({r.Identifiant, r.Info.Cible, r.Info.IdIsolation});
            FRoutes.removeAt(i);
        }
    }
    for (const TypeInfoInterlocuteurConnecte& e : AListe) {
        const Integer i = ChercherRoute(e.Identifiant);
        if (i < 0)
            continue;
        const TRoute r = FRoutes.at(i);
        if (AIntermediaire && !Meme(r.Info.Intermediaire, AIntermediaire))
            continue;
        retires.append({r.Identifiant, r.Info.Cible, r.Info.IdIsolation});
        FRoutes.removeAt(i);
    }
    if (!retires.isEmpty()) {
        RecalculerListes();
        for (const TAutreIntermediaire& y : autres) {
            TypeInfoInterlocuteursConnectes gardes;
            for (const TypeInfoInterlocuteurConnecte& e : std::as_const(retires))
                if (PasseFiltre(y, e.IdIsolation))
                    gardes.append(e);
            if (gardes.isEmpty())
                continue;
            if (const Ref<IInterlocuteur> local = Supports<IInterlocuteur>(y.Intermediaire)) {
                local->SupprimerInterlocuteursConnectes(gardes, Moi());
            } else if (AIntermediaire) {
                try {
                    y.Intermediaire->Transmettre(Moi(), FIdentifiant, IdDestinationRoutage, 0,
                                                 GenreMessage::Retrait | GenreMessage::Routage, DonneesRoutage(gardes));
                } catch (...) {
                    // The far side learns of it when its channel closes.
                }
            }
        }
    }
    if (ChercherRoute(FIdOrig) < 0)
        SetConnecte(false);
    Notifier();
}

void TInterlocuteur::RecalculerListes()
{
    IInterface* moi = static_cast<IInterface*>(static_cast<IInterlocuteur*>(this));
    TypeInterlocuteurs interlocuteurs;
    TypeIdInterlocuteurs images;
    for (const TRoute& r : std::as_const(FRoutes)) {
        const Ref<IInterlocuteur>& cible = r.Info.Cible;
        if (!cible)
            continue;
        if (cible.Identite() == moi) {
            if (r.Identifiant != FIdentifiant && !images.contains(r.Identifiant))
                images.append(r.Identifiant);
            continue;
        }
        bool present = false;
        for (const Ref<IInterlocuteur>& i : std::as_const(interlocuteurs))
            present = present || Meme(i, cible);
        if (!present)
            interlocuteurs.append(cible);
    }
    FInterlocuteurs = interlocuteurs;
    FIdentifiantsImages = images;
}

void TInterlocuteur::Notifier()
{
    const TypeInterlocuteurs precedents = FInterlocuteursPrecedents;
    const TypeIdInterlocuteurs imagesPrecedentes = FIdentifiantsImagesPrecedents;
    const TypeInterlocuteurs actuels = FInterlocuteurs;
    const TypeIdInterlocuteurs images = FIdentifiantsImages;
    FInterlocuteursPrecedents = actuels;
    FIdentifiantsImagesPrecedents = images;
    auto contient = [](const TypeInterlocuteurs& AListe, const Ref<IInterlocuteur>& AI) {
        for (const Ref<IInterlocuteur>& i : AListe)
            if (Meme(i, AI))
                return true;
        return false;
    };
    const Ref<IInterlocuteur> moi = MoiInterlocuteur();
    for (const Ref<IInterlocuteur>& i : precedents)
        if (!contient(actuels, i))
            i->GetAbonnes()->Invocateur()->SurDeconnexion(moi);
    for (const Ref<IInterlocuteur>& i : actuels)
        if (!contient(precedents, i))
            i->GetAbonnes()->Invocateur()->SurConnexion(moi);
    for (const TGUID& id : imagesPrecedentes)
        if (!images.contains(id))
            FAbonnes->Invocateur()->SurSuppressionIdentifiantImage(id);
    for (const TGUID& id : images)
        if (!imagesPrecedentes.contains(id))
            FAbonnes->Invocateur()->SurAjoutIdentifiantImage(id);
}

// ---------------------------------------------------------------------------
// Routing messages

void TInterlocuteur::DeclarerInterlocuteurs(const Ref<IIntermediaire>& AIntermediaire)
{
    AIntermediaire->Transmettre(Moi(), FIdentifiant, IdDestinationRoutage, 0, GenreMessage::Annonce | GenreMessage::Routage,
                                DonneesRoutage(InterlocuteursConnectes(AIntermediaire)));
}

void TInterlocuteur::TraiterAnnonce(const Ref<IIntermediaire>& AEmetteur, const QByteArray& ADonnees)
{
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant info = LireInfoRoutage(ADonnees);
    const TGUID declarant = info.IdInterlocuteurDeclarant;
    TypeInfoInterlocuteursConnectesPortable aRetirer;
    TypeInfoInterlocuteursConnectes aAjouter;
    QList<Ref<IInterlocuteur>> images;
    for (const TypeInfoInterlocuteurConnectePortable& p : info.InfoConnectes) {
        TGUID isolation = p.IdIsolation;
        if (FIsolation && isolation.EstVide())
            isolation = declarant;
        Ref<IInterlocuteur> cible;
        if (p.IdInterlocuteurOrig == FIdOrig) {
            cible = MoiInterlocuteur();
        } else if (const Integer i = ChercherRoute(p.IdCible); i >= 0) {
            cible = FRoutes.at(i).Info.Cible;
        } else if (const Integer j = ChercherRoute(p.IdInterlocuteurOrig); j >= 0) {
            cible = FRoutes.at(j).Info.Cible;
        } else {
            for (const Ref<IInterlocuteur>& image : std::as_const(images))
                if (image->GetIdInterlocuteurOrig() == p.IdInterlocuteurOrig)
                    cible = image;
        }
        if (!cible) {
            if (p.IdInterlocuteurDeclarant == FIdentifiant) {
                // The peer returns an interlocutor this side declared and no
                // longer has.
                TypeInfoInterlocuteurConnectePortable retrait;
                retrait.Identifiant = p.IdInterlocuteurOrig;
                retrait.IdCible = p.IdInterlocuteurOrig;
                aRetirer.append(retrait);
                continue;
            }
            const Ref<IInterlocuteur> image = NouveauRef<IInterlocuteur, TInterlocuteur>(
                p.Fonctions, Ref<IInterface>(FConnecteur), false, isolation, true, FFormat);
            image->SetIdInterlocuteurOrig(p.IdInterlocuteurOrig);
            image->SetIdInterlocuteurDeclarant(declarant);
            image->SetChaineConnexion(p.ChaineConnexion);
            images.append(image);
            cible = image;
        }
        aAjouter.append({p.Identifiant, cible, isolation});
        aAjouter.append({p.IdInterlocuteurOrig, cible, isolation});
    }
    try {
        if (!aRetirer.isEmpty())
            AEmetteur->Transmettre(Moi(), FIdentifiant, IdDestinationRoutage, 0, GenreMessage::Retrait | GenreMessage::Routage,
                                   EcrireInfoRoutage({FIdentifiant, aRetirer}));
        if (!aAjouter.isEmpty()) {
            bool dejaParEmetteur = false;
            for (const TRoute& r : std::as_const(FRoutes))
                dejaParEmetteur = dejaParEmetteur || Meme(r.Info.Intermediaire, AEmetteur);
            AjouterInterlocuteursConnectes(aAjouter, AEmetteur, !dejaParEmetteur);
        }
        for (const Ref<IInterlocuteur>& image : std::as_const(images)) {
            const Integer i = ChercherRoute(image->GetIdInterlocuteurOrig());
            if (i >= 0 && Meme(FRoutes.at(i).Info.Cible, image))
                ConnecterInterlocuteurs(MoiInterlocuteur(), image);
            else
                image->SetConnecte(false);
        }
    } catch (...) {
        for (const Ref<IInterlocuteur>& image : std::as_const(images))
            image->SetConnecte(false);
        SupprimerInterlocuteursConnectes(aAjouter, AEmetteur);
        throw;
    }
}

void TInterlocuteur::TraiterRetrait(const QByteArray& ADonnees)
{
    const TypeInfoInterlocuteursConnectesPortableEtDeclarant info = LireInfoRoutage(ADonnees);
    TypeInfoInterlocuteursConnectes rassembles;
    for (const TypeInfoInterlocuteurConnectePortable& p : info.InfoConnectes) {
        const Integer i = ChercherRoute(p.Identifiant);
        if (i >= 0)
            rassembles.append({p.Identifiant, FRoutes.at(i).Info.Cible, FRoutes.at(i).Info.IdIsolation});
    }
    if (rassembles.isEmpty())
        return;
    const Integer d = ChercherRoute(info.IdInterlocuteurDeclarant);
    if (d < 0)
        throw ERoutageImpossible(RS_Interlocuteurs::SRoutageDepuis, {info.IdInterlocuteurDeclarant.ToString()});
    SupprimerInterlocuteursConnectes(rassembles, FRoutes.at(d).Info.Intermediaire);
}

void TInterlocuteur::TraiterSonde(const Ref<IIntermediaire>& AEmetteur, const TGUID& ASource, const TGUID& ADestination,
                                  Integer AGenre)
{
    const Integer i = ChercherRoute(ADestination);
    if (i >= 0) {
        if (const Ref<IIntermediaire> intermediaire = FRoutes.at(i).Info.Intermediaire)
            intermediaire->Transmettre(Moi(), ASource, ADestination, 0, AGenre, QByteArray());
        return;
    }
    TypeInfoInterlocuteurConnectePortable retrait;
    retrait.Identifiant = ADestination;
    retrait.IdCible = ADestination;
    AEmetteur->Transmettre(Moi(), FIdentifiant, IdDestinationRoutage, 0, GenreMessage::Retrait | GenreMessage::Routage,
                           EcrireInfoRoutage({FIdentifiant, {retrait}}));
}

// ---------------------------------------------------------------------------
// Connection

void TInterlocuteur::SetConnecte(bool AValeur)
{
    if (AValeur == GetConnecte())
        return;
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    if (AValeur) {
        FRoutes.append({FIdentifiant, {MoiInterlocuteur(), FIdIsolation, nullptr}});
        RecalculerListes();
        // Publishes itself into the list, held there by its proxy.
        Nouveau<TServiceGestionProxies>(FListeProxies, FGestionMulti, FFormat);
        Notifier();
        return;
    }
    SupprimerInterlocuteursConnectes(InterlocuteursConnectes(nullptr), nullptr);
    FInterlocuteurs.clear();
    FInterlocuteursPrecedents.clear();
    FRoutes.clear();
    if (!FEchanges.isEmpty()) {
        const QByteArray octets = SerialiserException(EInterruptionAttenteReponse(RS_Interlocuteurs::SCanalFerme));
        const QList<Ref<IGestEchangeInterlocuteurs>> attentes = FEchanges.values();
        FEchanges.clear();
        for (const Ref<IGestEchangeInterlocuteurs>& attente : attentes)
            attente->SurReponse(1, octets);
    }
    if (FEstImage)
        FEtatProxies = 0;
    ViderProxies();
    ConnecterCanal(false);
}

void TInterlocuteur::ConnecterCanal(bool AValeur)
{
    if (FConnecteur)
        FConnecteur->Connecter(AValeur);
    if (AValeur)
        SetConnecte(true);
}

void TInterlocuteur::ViderProxies()
{
    FListeProxies->Vider();
    FGestionMulti->ViderListeProxies();
}

void TInterlocuteur::ChargerProxies()
{
    if (FEtatProxies != 0 || !GetConnecte())
        return;
    Ref<IInterface> tenu(static_cast<IInterface*>(static_cast<IInterlocuteur*>(this)));
    FEtatProxies = 1;
    try {
        const Ref<IFabriqueInvocateursInterlocuteurs> fabrique = FConnecteur ? FConnecteur->GetFabriqueInvocateurs() : nullptr;
        if (!fabrique)
            throw Exception(RS_Interlocuteurs::SCanalFerme);
        const Ref<IInvocateurService> invocateur = fabrique->CreerInvocateur(MoiInterlocuteur(), FIdOrig);
        RecupererProxiesDistants(FListeProxies, invocateur, FGestionMulti, FFormat);
        if (FEtatProxies == 0)
            ViderProxies(); // disconnected during the wait
        else
            FEtatProxies = 2;
    } catch (...) {
        FEtatProxies = 0;
        ViderProxies();
        throw;
    }
}

void TInterlocuteur::OublierProxies()
{
    if (!FEstImage)
        return;
    FEtatProxies = 0;
    ViderProxies();
}

// ---------------------------------------------------------------------------

void ConnecterInterlocuteurs(const Ref<IInterlocuteur>& A, const Ref<IInterlocuteur>& B)
{
    if (!A || !B || !A->GetConnecte() || !B->GetConnecte())
        return;
    A->AjouterInterlocuteursConnectes(B->InterlocuteursConnectes(Ref<IIntermediaire>(A)), Ref<IIntermediaire>(B), false);
    B->AjouterInterlocuteursConnectes(A->InterlocuteursConnectes(Ref<IIntermediaire>(B)), Ref<IIntermediaire>(A), false);
}

void DeconnecterInterlocuteurs(const Ref<IInterlocuteur>& A, const Ref<IInterlocuteur>& B)
{
    if (!A || !B)
        return;
    A->SupprimerInterlocuteursConnectes(B->InterlocuteursConnectes(nullptr), Ref<IIntermediaire>(B));
    B->SupprimerInterlocuteursConnectes(A->InterlocuteursConnectes(nullptr), Ref<IIntermediaire>(A));
}

void InitialiserUnite_Interlocuteurs()
{
    EExceptionSerialisable::DeclarerMetaInfoClasse<EInterruptionAttenteReponse>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<ERoutageImpossible>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<ERoutageImpossibleSilencieux>();
    EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionMauvaisFormatInfoRoutage>();
    EnregistrerInterfaceDistante<IAbonneInterlocuteur>();
}
