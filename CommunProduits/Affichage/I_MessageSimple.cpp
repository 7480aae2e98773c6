#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/object/Module.h"

#include <utility>

Integer ReponseParDefautRefus(TMsgDlgButtons ABoutons)
{
    if (ABoutons.Contient(TMsgDlgBtn::mbNo))
        return mrNo;
    if (ABoutons.Contient(TMsgDlgBtn::mbCancel))
        return mrCancel;
    return mrOk;
}

TPileGestionMessageSimple::TPileGestionMessageSimple(const Ref<IGestionMessageSimple>& APremier)
    : TObjetInterfacable(TLiberation::ALaDerniereReference)
{
    if (APremier)
        FPile.append(APremier);
}

void TPileGestionMessageSimple::Empiler(const Ref<IGestionMessageSimple>& AGestion) { FPile.append(AGestion); }

void TPileGestionMessageSimple::Depiler()
{
    if (!FPile.isEmpty())
        FPile.removeLast();
}

Integer TPileGestionMessageSimple::AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre,
                                                   Byte AGenre, TMsgDlgButtons ABoutons, TControl* AControle,
                                                   bool AAjusterLargeur, bool ALibererApres, Byte AModeCase, Byte AOptions)
{
    if (FPile.isEmpty() || !FPile.last())
        return ReponseParDefautRefus(ABoutons);
    // The handler stays alive while it answers, even if it is popped meanwhile.
    const Ref<IGestionMessageSimple> sommet = FPile.last();
    return sommet->AfficherMessage(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur,
                                   ALibererApres, AModeCase, AOptions);
}

Integer TPileGestionMessageSimple::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai,
                                                            Byte AGenre, TMsgDlgButtons ABoutons, bool ALibererApres,
                                                            Byte AModeCase, Byte AOptions)
{
    if (FPile.isEmpty() || !FPile.last())
        return 0;
    const Ref<IGestionMessageSimple> sommet = FPile.last();
    return sommet->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, ALibererApres, AModeCase, AOptions);
}

TGestionMessageSimpleCallback::TGestionMessageSimpleCallback(TFonctionMessage AFonctionMessage,
                                                             TFonctionMessageAvecDelai AFonctionMessageAvecDelai,
                                                             bool AEstInteractif)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FFonctionMessage(std::move(AFonctionMessage)),
      FFonctionMessageAvecDelai(std::move(AFonctionMessageAvecDelai)),
      FEstInteractif(AEstInteractif)
{
}

Integer TGestionMessageSimpleCallback::AfficherMessage(bool, const QString& AMessage, const QString& ATitre, Byte AGenre,
                                                       TMsgDlgButtons, TControl*, bool, bool, Byte, Byte)
{
    return FFonctionMessage ? FFonctionMessage(AMessage, ATitre, AGenre) : mrYes;
}

Integer TGestionMessageSimpleCallback::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, Integer,
                                                                Byte AGenre, TMsgDlgButtons, bool, Byte, Byte)
{
    if (FFonctionMessageAvecDelai)
        FFonctionMessageAvecDelai(AMessage, ATitre, AGenre);
    return 0;
}

Ref<IPileGestionMessageSimple> GestionnaireMessageSimple()
{
    Ref<IPileGestionMessageSimple> pile;
    if (!EstThreadPrincipal())
        return nullptr;
    TSingletonDictionnaireExtensions::TryGet(pile);
    return pile;
}

Integer AfficherMessageSimple(bool AAfficher, const QString& AMessage, const QString& ATitre, Byte AGenre,
                              TMsgDlgButtons ABoutons, TControl* AControle, bool AAjusterLargeur, bool ALibererApres,
                              Byte AModeCase, Byte AOptions)
{
    const Ref<IPileGestionMessageSimple> pile = GestionnaireMessageSimple();
    if (!pile)
        return ReponseParDefautRefus(ABoutons);
    return pile->AfficherMessage(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur,
                                 ALibererApres, AModeCase, AOptions);
}

Integer AfficherMessageSimpleAvecDelai(const QString& AMessage, const QString& ATitre, Integer ADelai, Byte AGenre,
                                       TMsgDlgButtons ABoutons, bool ALibererApres, Byte AModeCase, Byte AOptions)
{
    const Ref<IPileGestionMessageSimple> pile = GestionnaireMessageSimple();
    if (!pile)
        return ReponseParDefautRefus(ABoutons);
    return pile->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, ALibererApres, AModeCase, AOptions);
}

Integer MessageConfirmation(const QString& AMessage, const QString& ATitre, Byte AOptions)
{
    return AfficherMessageSimple(true, AMessage, ATitre, GenreMessageConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                 nullptr, false, true, 0, AOptions);
}

Integer MessageErreur(const QString& AMessage, const QString& ATitre, Byte AOptions)
{
    return AfficherMessageSimple(true, AMessage, ATitre, GenreMessageErreur, {TMsgDlgBtn::mbCancel}, nullptr, false, true,
                                 0, AOptions);
}

Integer MessageInformation(const QString& AMessage, Byte AOptions)
{
    return AfficherMessageSimple(true, AMessage, QString(), GenreMessageInformation, {TMsgDlgBtn::mbCancel}, nullptr,
                                 false, true, 0, AOptions);
}

Integer MessageInformationAvecTitre(const QString& AMessage, const QString& ATitre, Byte AOptions)
{
    return AfficherMessageSimple(true, AMessage, ATitre, GenreMessageInformation, {TMsgDlgBtn::mbCancel}, nullptr, false,
                                 true, 0, AOptions);
}
