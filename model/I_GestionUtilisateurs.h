#pragma once
// What the timetable base asks of the users base and of the connected-user
// manager. The users base lives in a library above this one: whoever holds
// it registers, in the base's extension dictionary, an IAccesUtilisateursCopies
// that reads its users table.

#include "core/object/Interfaces.h"
#include "compat/rtl/Types.h"

#include <QString>

// The users of the users base, as the copies of the timetable base read them.
struct IUtilisateursBase : virtual IInterface
{
    CV_INTERFACE(IUtilisateursBase, IInterface, "{3A1E0F52-7C64-4B1D-9E27-5D8C61A4F0B3}")
    // The article number of the user of that Ident; 0 when none.
    virtual Cardinal NumeroParIdent(Cardinal AIdent) = 0;
    // False when the number designates no user; otherwise the civility title.
    virtual bool LireCivilite(Cardinal ANumero, QString& ACivilite) = 0;
};

// Extension of the base's dictionary: the users of the users base, none
// while no users base is loaded.
struct IAccesUtilisateursCopies : virtual IInterface
{
    CV_INTERFACE(IAccesUtilisateursCopies, IInterface, "{8B0D2C47-61F3-4E9A-A5B8-2F7E90C3D164}")
    virtual Ref<IUtilisateursBase> GetBaseUtilisateurs() = 0;
};

// The connected user, as the tables that stamp new articles read it.
struct IGestionUtilisateurConnecte : virtual IInterface
{
    CV_INTERFACE(IGestionUtilisateurConnecte, IInterface, "{C5F4A913-0B2E-47D6-8C1A-6E93D2B7F580}")
    // The connected user's article number in the users base; 0 when none.
    virtual Cardinal NumeroUtilisateurConnecte() = 0;
    // Whether the connected user may choose the default calendar.
    virtual bool PeutDesignerCalendrierParDefaut() = 0;
};
