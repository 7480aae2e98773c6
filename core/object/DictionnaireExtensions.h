#pragma once
// The extension dictionary: the process-wide map from an interface GUID to
// the object that provides it (the system's service locator), the GUID
// factory and the conversions between bytes and upper-case hexadecimal text.

#include "core/object/ObjetInterfacable.h"

class EExtensionNonSupportee_GraveNePasIgnorer : public Exception
{
    CV_EXCEPTION(EExtensionNonSupportee_GraveNePasIgnorer, Exception)
};

namespace RS_DictionnaireExtensions {
CV_RESOURCESTRING(DictionnaireExtensions, SExtensionNonRecensee, "Extension non recensée %s")
CV_RESOURCESTRING(DictionnaireExtensions, SValeurHexaIncorrecte, "Valeur héxadécimale incorrecte")
} // namespace RS_DictionnaireExtensions

class TDictionnaireExtensions : public TObject
{
    CV_CLASSE(TDictionnaireExtensions, TObject)

    TDictionnaireExtensions() = default;

    // Registers under `guid`; nil is ignored; a taken GUID raises EListError
    // "Doublons non autorisés" and keeps the first registration.
    void AjouterExtension(const TGUID& guid, const Ref<IInterface>& extension);
    void AjouterExtensions(std::initializer_list<TGUID> guids, const Ref<IInterface>& extension);
    // Removes the object registered under `guid` from every GUID it is under.
    void SupprimerExtension(const TGUID& guid);
    void Vider();

    // The registered object's interface `guid`, asked of the object itself.
    bool TryGetNonType(const TGUID& guid, Ref<IInterface>& extension, void** pointeur = nullptr) const;
    Ref<IInterface> GetNonType(const TGUID& guid) const;

    template <class I>
    bool TryGet(Ref<I>& extension) const
    {
        void* p = nullptr;
        Ref<IInterface> identite;
        extension = nullptr;
        if (!TryGetNonType(I::IID, identite, &p))
            return false;
        extension = Ref<I>::Adopter(static_cast<I*>(p));
        return true;
    }
    template <class I>
    Ref<I> Get() const
    {
        Ref<I> r;
        if (!TryGet(r))
            LeverNonRecensee(I::IID);
        return r;
    }

    int Nombre() const { return int(FExtensions.size()); }

    [[noreturn]] static void LeverNonRecensee(const TGUID& guid);

private:
    QHash<TGUID, Ref<IInterface>> FExtensions;
};

class TSingletonDictionnaireExtensions : public TClasseFinalisable
{
public:
    // The process-wide dictionary; nullptr on any thread but the main one.
    static TDictionnaireExtensions* GetDictionnaireExtensions();

    static void AjouterExtension(const TGUID& guid, const Ref<IInterface>& extension);
    static void AjouterExtensions(std::initializer_list<TGUID> guids, const Ref<IInterface>& extension);
    static void SupprimerExtension(const TGUID& guid);

    // Off the main thread there is no dictionary: TryGet answers false and
    // Get raises as for a missing extension.
    template <class I>
    static bool TryGet(Ref<I>& extension)
    {
        TDictionnaireExtensions* d = GetDictionnaireExtensions();
        if (!d) {
            extension = nullptr;
            return false;
        }
        return d->TryGet(extension);
    }
    template <class I>
    static Ref<I> Get()
    {
        Ref<I> r;
        if (!TryGet(r))
            TDictionnaireExtensions::LeverNonRecensee(I::IID);
        return r;
    }

    static void Finaliser();
};

class TCVFactoryGUID : public TClasseNonInstanciable
{
public:
    static QString CreateGUID();     // "{8-4-4-4-12}" upper case
    static QString CreateGUIDHexa(); // the 16 bytes in memory order as 32 hex digits
};

// Hexadecimal text: digits 0-9 and upper-case A-F only.
QString ConvertirOctetsEnHexa(const quint8* octets, int n);
bool ValeurChiffreHexa(QChar c, quint8& valeur);
bool ConvertirHexaEnOctets(const QString& texte, quint8* octets, int n);
void ConvertirHexaEnOctetsOuErreur(const QString& texte, quint8* octets, int n); // EConvertError
