#include "core/object/DictionnaireExtensions.h"

#include "core/object/Module.h"

void TDictionnaireExtensions::AjouterExtension(const TGUID& guid, const Ref<IInterface>& extension)
{
    if (!extension)
        return;
    if (FExtensions.contains(guid))
        throw EListError(QString(RS_SysConst::SDuplicateItem));
    FExtensions.insert(guid, extension);
}

void TDictionnaireExtensions::AjouterExtensions(std::initializer_list<TGUID> guids, const Ref<IInterface>& extension)
{
    for (const TGUID& g : guids)
        AjouterExtension(g, extension);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& guid)
{
    auto it = FExtensions.constFind(guid);
    if (it == FExtensions.cend())
        return;
    const Ref<IInterface> objet = *it;
    QList<TGUID> aRetirer;
    for (auto e = FExtensions.cbegin(); e != FExtensions.cend(); ++e)
        if (e.value().Get() == objet.Get())
            aRetirer.append(e.key());
    for (const TGUID& g : aRetirer)
        FExtensions.remove(g);
}

void TDictionnaireExtensions::Vider()
{
    FExtensions.clear();
}

bool TDictionnaireExtensions::TryGetNonType(const TGUID& guid, Ref<IInterface>& extension, void** pointeur) const
{
    extension = nullptr;
    if (pointeur)
        *pointeur = nullptr;
    auto it = FExtensions.constFind(guid);
    if (it == FExtensions.cend())
        return false;
    void* p = nullptr;
    if (it->Get()->QueryInterface(guid, &p) != S_OK)
        return false;
    if (pointeur) {
        // The caller adopts the counted pointer of the asked type.
        *pointeur = p;
        extension = *it;
    } else {
        // Without a typed destination the answer is the object itself; drop
        // the count the lookup took.
        extension = *it;
        (*it)->_Release();
    }
    return true;
}

Ref<IInterface> TDictionnaireExtensions::GetNonType(const TGUID& guid) const
{
    Ref<IInterface> r;
    if (!TryGetNonType(guid, r))
        LeverNonRecensee(guid);
    return r;
}

void TDictionnaireExtensions::LeverNonRecensee(const TGUID& guid)
{
    throw EExtensionNonSupportee_GraveNePasIgnorer(RS_DictionnaireExtensions::SExtensionNonRecensee, {guid.ToString()});
}

// ---------------------------------------------------------------------------

namespace {
TDictionnaireExtensions* gDictionnaire = nullptr;
}

TDictionnaireExtensions* TSingletonDictionnaireExtensions::GetDictionnaireExtensions()
{
    if (!EstThreadPrincipal())
        return nullptr;
    if (!gDictionnaire) {
        gDictionnaire = Nouveau<TDictionnaireExtensions>();
        Enregistrer<TSingletonDictionnaireExtensions>();
    }
    return gDictionnaire;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& guid, const Ref<IInterface>& extension)
{
    if (TDictionnaireExtensions* d = GetDictionnaireExtensions())
        d->AjouterExtension(guid, extension);
}

void TSingletonDictionnaireExtensions::AjouterExtensions(std::initializer_list<TGUID> guids,
                                                         const Ref<IInterface>& extension)
{
    if (TDictionnaireExtensions* d = GetDictionnaireExtensions())
        d->AjouterExtensions(guids, extension);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& guid)
{
    if (TDictionnaireExtensions* d = GetDictionnaireExtensions())
        d->SupprimerExtension(guid);
}

void TSingletonDictionnaireExtensions::Finaliser()
{
    FreeAndNil(gDictionnaire);
}

// ---------------------------------------------------------------------------

QString TCVFactoryGUID::CreateGUID()
{
    return TGUID::Nouveau().ToString();
}

QString TCVFactoryGUID::CreateGUIDHexa()
{
    const auto octets = TGUID::Nouveau().Octets();
    return ConvertirOctetsEnHexa(octets.data(), int(octets.size()));
}

QString ConvertirOctetsEnHexa(const quint8* octets, int n)
{
    static const char16_t chiffres[] = u"0123456789ABCDEF";
    QString texte(2 * qMax(n, 0), Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        texte[2 * i] = QChar(chiffres[octets[i] >> 4]);
        texte[2 * i + 1] = QChar(chiffres[octets[i] & 0xF]);
    }
    return texte;
}

bool ValeurChiffreHexa(QChar c, quint8& valeur)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        valeur = quint8(u - u'0');
    else if (u >= u'A' && u <= u'F')
        valeur = quint8(u - u'A' + 10);
    else
        return false;
    return true;
}

bool ConvertirHexaEnOctets(const QString& texte, quint8* octets, int n)
{
    if (texte.isEmpty() || texte.size() != 2 * n)
        return false;
    for (int i = 0; i < n; ++i) {
        quint8 fort, faible;
        if (!ValeurChiffreHexa(texte[2 * i], fort) || !ValeurChiffreHexa(texte[2 * i + 1], faible))
            return false;
        octets[i] = quint8(fort << 4 | faible);
    }
    return true;
}

void ConvertirHexaEnOctetsOuErreur(const QString& texte, quint8* octets, int n)
{
    if (!ConvertirHexaEnOctets(texte, octets, n))
        throw EConvertError(QString(RS_DictionnaireExtensions::SValeurHexaIncorrecte));
}
