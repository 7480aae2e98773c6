#include "core/serialization/SerialisateurRecord.h"

#include "core/serialization/SerialisateurParametreOutils.h"

#include <algorithm>

using namespace cv_parametres;

// ---------------------------------------------------------------------------
// Record

TSerialisateurParametreRecord::TSerialisateurParametreRecord()
{
    Champs.FProprietaireInfoParametres = true;
}

TSerialisateurParametreRecord::~TSerialisateurParametreRecord()
{
    Champs.Vider();
}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::AjouterChamp(const QString& ANom, Integer AOffset,
                                                                            const Ref<ISerialisateurParametre>& ASerialisateur,
                                                                            std::size_t AOffsetMemoire)
{
    auto* champ = Nouveau<TInfoParametreServiceInvocable>();
    champ->Nom = ANom;
    champ->Offset = AOffset;
    champ->SetSerialisateur(ASerialisateur);
    champ->OffsetMemoire = AOffsetMemoire;
    Champs.AjouterInfoParametre(champ);
    return champ;
}

Integer TSerialisateurParametreRecord::GetAlignement()
{
    if (Compacte)
        return 1;
    Integer alignement = 0;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        alignement = std::max(alignement, champ->GetAlignement());
    return alignement;
}

bool TSerialisateurParametreRecord::EstGere()
{
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        if (champ->EstGere())
            return true;
    return false;
}

void TSerialisateurParametreRecord::DetecterCompactage(Integer ATailleDeclaree)
{
    Compacte = false;
    Integer courant = 0;
    TInfoParametreServiceInvocable* precedent = nullptr;
    Integer alignementRecord = 0;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres)) {
        if (precedent)
            courant = precedent->Offset + precedent->GetTaille();
        const Integer alignement = champ->GetAlignement();
        alignementRecord = std::max(alignementRecord, alignement);
        const Integer arrondi = ArrondirEntier(courant, alignement);
        if (arrondi != courant) {
            if (champ->Offset == arrondi) {
                Compacte = false;
                return;
            }
            if (champ->Offset == courant) {
                Compacte = true;
                return;
            }
        }
        precedent = champ;
    }
    if (!precedent)
        return;
    courant = precedent->Offset + precedent->GetTaille();
    const Integer arrondi = ArrondirEntier(courant, alignementRecord);
    if (arrondi != courant) {
        if (ATailleDeclaree == arrondi)
            Compacte = false;
        else if (ATailleDeclaree == courant)
            Compacte = true;
    }
}

void TSerialisateurParametreRecord::CalculerDisposition()
{
    const bool compacte = bool(Compacte);
    Integer courant = 0;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres)) {
        const Integer offset = compacte ? courant : ArrondirEntier(courant, champ->GetAlignement());
        champ->Offset = offset;
        courant = offset + champ->GetTaille();
    }
    Taille = compacte ? courant : ArrondirEntier(courant, GetAlignement());
}

void TSerialisateurParametreRecord::CalculerFormeGenerique()
{
    std::size_t courant = 0;
    std::size_t alignementRecord = 1;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres)) {
        ISerialisateurParametre* s = champ->Serialisateur.Get();
        const std::size_t taille = s ? s->GetTailleMemoire() : 0;
        const std::size_t alignement = s ? std::max<std::size_t>(s->GetAlignementMemoire(), 1) : 1;
        champ->OffsetMemoire = Arrondir(courant, alignement);
        courant = champ->OffsetMemoire + taille;
        alignementRecord = std::max(alignementRecord, alignement);
    }
    FForme = TFormeValeur{};
    FForme.Taille = Arrondir(courant, alignementRecord);
    FForme.Alignement = alignementRecord;
    FFormeDefinie = false;
}

void TSerialisateurParametreRecord::ConstruireValeur(void* AValeur)
{
    if (FFormeDefinie) {
        FForme.ConstruireEn(AValeur);
        return;
    }
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        if (champ->Serialisateur)
            champ->Serialisateur->ConstruireValeur(Decaler(AValeur, champ->OffsetMemoire));
}

void TSerialisateurParametreRecord::DetruireValeur(void* AValeur)
{
    if (FFormeDefinie) {
        FForme.DetruireEn(AValeur);
        return;
    }
    for (Integer i = Champs.Nombre(); i > 0; --i) {
        TInfoParametreServiceInvocable* champ = Champs[i - 1];
        if (champ->Serialisateur)
            champ->Serialisateur->DetruireValeur(Decaler(AValeur, champ->OffsetMemoire));
    }
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(const QString& ANom)
{
    auto* conteneur = Nouveau<TConteneurParametreRecord>(ANom, this);
    conteneur->SetNombreChamps(Champs.Nombre());
    try {
        for (Integer i = 0; i < Champs.Nombre(); ++i)
            conteneur->SetConteneurChamp(i, Champs[i]->CreerConteneur());
    } catch (...) {
        LibererConteneur(conteneur, false);
        throw;
    }
    return conteneur;
}

void TSerialisateurParametreRecord::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer)
{
    if (!AConteneur)
        return;
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    // The fields' containers only ever hold copies of what the record holds:
    // the record's own clearing frees what it owns, once.
    for (Integer i = 0; i < conteneur->GetNombreChamps(); ++i)
        if (TConteneurParametre* champ = conteneur->GetConteneurChamp(i))
            Champs[i]->LibererConteneur(champ, false);
    inherited::LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreRecord::AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i)
        if (Champs[i]->Serialisateur)
            Champs[i]->Serialisateur->AvantEcriture(ACadre, ATailleCadre, conteneur->GetConteneurChamp(i));
}

void TSerialisateurParametreRecord::ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i)
        if (Champs[i]->Serialisateur)
            Champs[i]->Serialisateur->ApresLecture(ACadre, ATailleCadre, conteneur->GetConteneurChamp(i));
}

void TSerialisateurParametreRecord::CopierValeur(const void* ASource, void* ADestination, bool ALiberer)
{
    if (ASource == ADestination)
        return;
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        champ->CopierValeur(Decaler(ASource, champ->OffsetMemoire), Decaler(ADestination, champ->OffsetMemoire), ALiberer);
}

void TSerialisateurParametreRecord::ViderValeur(void* AValeur, bool ALiberer)
{
    for (TInfoParametreServiceInvocable* champ : std::as_const(Champs.FInfoParametres))
        champ->ViderValeur(Decaler(AValeur, champ->OffsetMemoire), ALiberer);
}

void TSerialisateurParametreRecord::SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                     TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i) {
        TInfoParametreServiceInvocable* champ = Champs[i];
        TConteneurParametre* conteneurChamp = conteneur->GetConteneurChamp(i);
        champ->CopierValeur(Decaler(AConteneur->FAdresseValeur, champ->OffsetMemoire), conteneurChamp->FAdresseValeur, false);
        champ->SerialiserValeur(conteneurChamp, AFormateur, AFormat, AContenuSeulement);
    }
}

void TSerialisateurParametreRecord::DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation AFormat, bool AContenuSeulement)
{
    auto* conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (Integer i = 0; i < Champs.Nombre(); ++i) {
        TInfoParametreServiceInvocable* champ = Champs[i];
        TConteneurParametre* conteneurChamp = conteneur->GetConteneurChamp(i);
        champ->DeserialiserValeur(conteneurChamp, AFormateur, AFormat, AContenuSeulement);
        champ->CopierValeur(conteneurChamp->FAdresseValeur, Decaler(AConteneur->FAdresseValeur, champ->OffsetMemoire), false);
    }
}

void TSerialisateurParametreRecord::GetListeInfoParametreDeNom(const QString& AChemin,
                                                               TypeListeInfoParametresServiceInvocable& AResultat)
{
    Champs.GetListeInfoParametreDeNom(AChemin, AResultat);
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->EcrireBooleen(Compacte);
    Champs.Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    AFormateur->LireBooleen(Compacte);
    Champs.Deserialiser(AFormateur, AFormat);
    CalculerDisposition();
    CalculerFormeGenerique();
}

void TSerialisateurParametreRecord::SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    AFormateur->EcrireEntier(Taille);
    Champs.Serialiser(AFormateur, TFSSerialisationGeneriqueV1SousParametre::Format());
}

void TSerialisateurParametreRecord::DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    Integer taille = 0;
    AFormateur->LireEntier(taille); // recomputed from the fields
    Compacte = false;
    Champs.Deserialiser(AFormateur, TFSSerialisationGeneriqueV1SousParametre::Format());
    CalculerDisposition();
    CalculerFormeGenerique();
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::SerialiserPourTrace(AFormateur, AFormat);
    ElementTrace(AFormateur, QStringLiteral("Taille"), [&] { AFormateur->EcrireEntier(Taille); });
    ElementTrace(AFormateur, QStringLiteral("InfoChamps"), [&] { Champs.SerialiserPourTrace(AFormateur, AFormat); });
}
